/*
 * Checks how CHistoryCombo, CHostProfile and CRegKeyEx keep values in the host's settings. The
 * code under test writes through registry-style paths, and the tests look at the same data through
 * QSettings: the value Name under Software\organisation\application\Tests\Values is the settings
 * key Tests/Values/Name. Tests that touch the store begin with a HostSettings, which empties it,
 * and some fill it by hand to play the part of an earlier run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>

#include "framework/ui/CHistoryCombo.h"
#include "framework/ui/CHostProfile.h"
#include "framework/ui/CRegKeyEx.h"
#include "platform/qt/QtConversions.h"

namespace {

// The host's settings as another program (or the previous run) left them; emptied first.
class HostSettings {
 public:
  // Clearing at both ends keeps values from leaking between tests, even when an ASSERT leaves a
  // test early.
  HostSettings() { Store().clear(); }
  ~HostSettings() { Store().clear(); }
  QSettings& Store() { return settings_; }
  QVariant Value(const QString& key) {
    // Brings in what was written by other means than settings_ before the value is looked up.
    settings_.sync();
    return settings_.value(key);
  }

 private:
  // The names are read once, when the object is built, so a later change of the organisation name
  // does not move this store.
  QSettings settings_{QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                      QCoreApplication::applicationName()};
};

QStringList Entries(const QComboBox& box) {
  QStringList entries;
  for (int i = 0; i < box.count(); ++i) entries.append(box.itemText(i));
  return entries;
}

// The argument brings its own leading backslash: u"\\Tests" gives
// Software\organisation\application\Tests.
CString HostPath(const char16_t* below) {
  return CString(u"Software\\") + FromQString(QCoreApplication::organizationName()) + u"\\" +
         FromQString(QCoreApplication::applicationName()) + below;
}

}  // namespace

TEST(HistoryComboTest, RemembersAddressesFromOneRunToTheNextUnderTheHostsProfile) {
  HostSettings settings;
  {
    // The inner block is the first run: the box is gone before the stored values are checked and a
    // second box loads them.
    CHistoryCombo box;
    box.LoadHistory(u"URL_History");
    EXPECT_EQ(box.m_strValuePrefix, u"URL_History");
    EXPECT_EQ(box.count(), 0);
    box.setEditText("  http://example.com/news ");
    // Without an argument the text of the edit field is added. The stored address loses its
    // surrounding blanks, and the result is the row of the entry.
    EXPECT_EQ(box.AddToHistory(), 0);
    // The part after the bar is the companion of the address; it is stored with it but not shown
    // in the list.
    EXPECT_EQ(box.AddToHistory(u"mailto:me@example.com|sales"), 1);
    // A relative address is refused with -1 and takes up no value, so URL_History2 must not exist
    // below.
    EXPECT_EQ(box.AddToHistory(u"./about.html"), -1);
    EXPECT_EQ(box.currentText(), "  http://example.com/news ");  // what the user typed stays
  }
  // The bar is written even when there is no companion.
  EXPECT_EQ(settings.Value("URL_History/URL_History0").toString(), "http://example.com/news|");
  EXPECT_EQ(settings.Value("URL_History/URL_History1").toString(), "mailto:me@example.com|sales");
  EXPECT_FALSE(settings.Store().contains("URL_History/URL_History2"));

  CHistoryCombo next;
  // Typed before the load, to show that filling the list leaves the edit field alone.
  next.setEditText("typed before loading");
  next.LoadHistory(u"URL_History");
  EXPECT_EQ(Entries(next), (QStringList{"http://example.com/news", "mailto:me@example.com"}));
  EXPECT_EQ(next.GetItemCompanion(1), u"sales");
  EXPECT_EQ(next.GetItemCompanion(0), u"");
  EXPECT_EQ(next.currentText(), "typed before loading");
}

TEST(HistoryComboTest, AFullHistoryDropsItsOldestEntryInTheBoxAndInTheSettings) {
  HostSettings settings;
  CHistoryCombo box;
  box.LoadHistory(u"URL_History");
  // The box holds 16 entries, so the 17th pushes out number 1. The others move up one row and one
  // value: number 2 is now in row 0 and in URL_History0, number 17 in row 15.
  for (int n = 1; n <= 17; ++n) box.AddToHistory(CString(QString("http://example.com/%1").arg(n).toStdU16String()));
  ASSERT_EQ(box.count(), 16);
  EXPECT_EQ(box.itemText(0), "http://example.com/2");
  EXPECT_EQ(box.itemText(15), "http://example.com/17");
  EXPECT_EQ(settings.Value("URL_History/URL_History0").toString(), "http://example.com/2|");
  EXPECT_EQ(settings.Value("URL_History/URL_History15").toString(), "http://example.com/17|");
  EXPECT_FALSE(settings.Store().contains("URL_History/URL_History16"));
  // A known address in other letters keeps its place.
  EXPECT_EQ(box.AddToHistory(u"HTTP://EXAMPLE.COM/5"), 3);
  // Number 5 stands in row 5 - 2 = 3 after the shift. The known address adds no row and keeps its
  // first spelling.
  EXPECT_EQ(box.count(), 16);
  EXPECT_EQ(box.itemText(3), "http://example.com/5");
}

TEST(HistoryComboTest, ValuesOtherProgramsWroteReadAsTheyStandOrEndTheHistory) {
  // The value second is stored between two good ones, and loaded lists the entries expected from
  // the three. An unusable value ends the loading, so the good address after it is not read
  // either; a value without a bar is taken whole as the address.
  struct Case {
    const char* what;
    QVariant second;
    QStringList loaded;
  };
  const Case cases[] = {
      {"no bar", QString("http://b.example/"), {"http://a.example/", "http://b.example/", "http://c.example/"}},
      {"300 characters", QString(300, u'x'), {"http://a.example/"}},
      {"a list", QStringList{"http://b.example/", "x"}, {"http://a.example/"}},
      {"bytes", QByteArray("\x01\x02\x03"), {"http://a.example/"}},
      {"a line break", QString("http://b.example/\r\nSet-Cookie: x|"), {"http://a.example/"}},
  };
  for (const Case& c : cases) {
    // Built anew in each round, so the values of the case before are cleared.
    HostSettings settings;
    settings.Store().setValue("URL_History/URL_History0", "http://a.example/|");
    settings.Store().setValue("URL_History/URL_History1", c.second);
    settings.Store().setValue("URL_History/URL_History2", "http://c.example/|");
    // Writes the values out before the box reads them.
    settings.Store().sync();
    CHistoryCombo box;
    box.LoadHistory(u"URL_History");
    EXPECT_EQ(Entries(box), c.loaded) << c.what;
  }
}

TEST(HistoryComboTest, WithoutAKeyForTheHostTheHistoryStaysEmptyAndSavesNothing) {
  // Has to be built before the organisation name is blanked, so that it still looks at the real
  // store at the end.
  HostSettings settings;
  const QString organisation = QCoreApplication::organizationName();
  QCoreApplication::setOrganizationName(QString());  // a host that names no registry key
  // Up to the restoring of the name only EXPECT is used: an ASSERT would leave the test early and
  // later tests would run without an organisation name.
  CHistoryCombo box;
  box.LoadHistory(u"URL_History");
  EXPECT_EQ(box.m_strValuePrefix, u"");
  EXPECT_EQ(box.m_key.m_hKey, nullptr);
  EXPECT_EQ(box.AddToHistory(u"http://example.com/"), 0);  // kept in the box for this run only
  QCoreApplication::setOrganizationName(organisation);
  EXPECT_TRUE(settings.Store().allKeys().isEmpty());
}

TEST(HistoryComboTest, TheKeyHelperReadsAndWritesStringValuesLikeTheRegistry) {
  HostSettings settings;
  CRegKeyEx key;
  DWORD disposition = 0;
  ASSERT_EQ(key.Create(HKEY_CURRENT_USER, HostPath(u"\\Tests\\Values"), nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_ALL_ACCESS, nullptr, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  EXPECT_EQ(key.SetStringValue(u"abc", u"Name"), ERROR_SUCCESS);
  EXPECT_EQ(settings.Value("Tests/Values/Name").toString(), "abc");

  // Filled with '#', so the closing zero of the string read must come from QueryValue.
  char16_t buffer[4] = {u'#', u'#', u'#', u'#'};
  // Sizes count bytes, not characters: 4 * 2 = 8. The variable gives the room going in and the
  // size of the value coming out.
  DWORD bytes = sizeof(buffer);
  EXPECT_EQ(key.QueryValue(buffer, u"Name", &bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, 8u);  // three characters and the zero
  EXPECT_EQ(std::u16string(buffer), u"abc");
  // Six bytes hold the three letters but not the zero; the call fails and reports the 8 bytes
  // needed.
  bytes = 6;
  EXPECT_EQ(key.QueryValue(buffer, u"Name", &bytes), ERROR_MORE_DATA);
  EXPECT_EQ(bytes, 8u);
  // A null buffer only asks for the size, so zero room is no error here.
  bytes = 0;
  EXPECT_EQ(key.QueryValue(nullptr, u"Name", &bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, 8u);
  EXPECT_EQ(key.QueryValue(buffer, u"Missing", &bytes), ERROR_FILE_NOT_FOUND);

  // A key below an open one, and the same key again.
  CRegKeyEx child;
  ASSERT_EQ(child.Create(key.m_hKey, u"Deeper"), ERROR_SUCCESS);
  EXPECT_EQ(child.SetStringValue(u"x", u"Leaf"), ERROR_SUCCESS);
  EXPECT_EQ(settings.Value("Tests/Values/Deeper/Leaf").toString(), "x");
  CRegKeyEx again;
  ASSERT_EQ(again.Create(HKEY_CURRENT_USER, HostPath(u"\\Tests\\Values"), nullptr, REG_OPTION_NON_VOLATILE,
                         KEY_ALL_ACCESS, nullptr, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));

  EXPECT_EQ(key.Close(), ERROR_SUCCESS);
  EXPECT_EQ(key.m_hKey, nullptr);
  // Closing a closed key succeeds, whereas reading or writing through it is an error.
  EXPECT_EQ(key.Close(), ERROR_SUCCESS);
  EXPECT_EQ(key.SetStringValue(u"abc", u"Name"), ERROR_INVALID_HANDLE);
  EXPECT_EQ(key.QueryValue(buffer, u"Name", &bytes), ERROR_INVALID_HANDLE);
}

TEST(HistoryComboTest, PathsWithoutAStoreOnThisPlatformAreRefused) {
  // Refused are paths with fewer than two names below Software, another root than Software, an
  // empty name, a slash inside a name, and the empty path. QSettings separates its groups with the
  // slash, so a name containing one would be read as two levels.
  const char16_t* refused[] = {u"Software",           u"Software\\Only",      u"System\\A\\B",
                               u"Software\\\\App\\H", u"Software\\A/B\\C\\D", u""};
  for (const char16_t* path : refused) {
    CRegKeyEx key;
    EXPECT_EQ(key.Create(HKEY_CURRENT_USER, path), ERROR_INVALID_PARAMETER) << CString(path).ToUtf8();
    EXPECT_EQ(key.m_hKey, nullptr);
  }
  CRegKeyEx key;
  EXPECT_EQ(key.Create(nullptr, u"Software\\A\\B"), ERROR_INVALID_HANDLE);
  // A failed Create keeps the key that was open.
  ASSERT_EQ(key.Create(HKEY_CURRENT_USER, HostPath(u"\\Tests")), ERROR_SUCCESS);
  const HKEY open = key.m_hKey;
  EXPECT_EQ(key.Create(HKEY_CURRENT_USER, u"Software"), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(key.m_hKey, open);
  // The slash is refused in value names too.
  EXPECT_EQ(key.SetStringValue(u"x", u"a/b"), ERROR_INVALID_PARAMETER);
}

TEST(HistoryComboTest, TheHostProfileKeepsNamedValuesInSections) {
  HostSettings settings;
  // The store is empty, so the default given by the caller comes back.
  EXPECT_EQ(CHostProfile::GetProfileString(u"Settings", u"LastExpanded", u"none"), u"none");
  EXPECT_TRUE(CHostProfile::WriteProfileString(u"Settings", u"LastExpanded", u"Products"));
  EXPECT_EQ(settings.Value("Settings/LastExpanded").toString(), "Products");
  EXPECT_EQ(CHostProfile::GetProfileString(u"Settings", u"LastExpanded"), u"Products");
  const CString longName(u'n', 5000);  // no read buffer limits the profile
  EXPECT_TRUE(CHostProfile::WriteProfileString(u"Settings", u"LastExpanded", longName));
  EXPECT_EQ(CHostProfile::GetProfileString(u"Settings", u"LastExpanded"), longName);
  EXPECT_EQ(CHostProfile::SectionPath(u"Settings"), HostPath(u"\\Settings"));
}
