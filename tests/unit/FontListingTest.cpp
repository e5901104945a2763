#include "framework/ui/FontListing.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

namespace {

InstalledFontFamily Scalable(const char* name) { return {QString::fromUtf8(name), true, false, false}; }

// What the system draws each name in; any other name draws in "DejaVu Sans".
class FakeResolver {
 public:
  using Answers = std::map<QString, QString>;
  explicit FakeResolver(Answers answers) : answers_(std::move(answers)) {}
  QString operator()(const QString& name) {
    asked.append(name);
    const auto found = answers_.find(name);
    return found == answers_.end() ? QStringLiteral("DejaVu Sans") : found->second;
  }
  QStringList asked;

 private:
  std::map<QString, QString> answers_;
};

QStringList Listed(const std::vector<InstalledFontFamily>& installed, FakeResolver& resolver) {
  return ListedFontNames(installed, [&resolver](const QString& name) { return resolver(name); });
}

TEST(FontListingTest, ListsScalableTextFamiliesOnceWithoutFoundryInListOrder) {
  FakeResolver resolver(FakeResolver::Answers{});
  const std::vector<InstalledFontFamily> installed = {
      Scalable("Nimbus Sans [urw]"),
      Scalable("DejaVu Serif"),
      Scalable("Nimbus Sans [UKWN]"),
      Scalable("dejavu sans mono"),
      Scalable("DejaVu Sans"),
      {QStringLiteral("Fixed"), false, false, false},                   // a bitmap font
      {QStringLiteral("FontAwesome"), true, true, false},               // a symbol font
      {QStringLiteral("Standard Symbols PS [urw]"), true, true, false},  // symbols beside Latin
      {QStringLiteral("Sans Serif"), true, false, true},                // the toolkit's name for a default
      Scalable("@Vertical Gothic"),
      Scalable("[Bracketed]"),
  };
  EXPECT_EQ(Listed(installed, resolver),
            (QStringList{"[Bracketed]", "DejaVu Sans", "dejavu sans mono", "DejaVu Serif", "Nimbus Sans"}));
}

TEST(FontListingTest, OffersAWebSafeNameWhereTheSystemDrawsItInAMetricCompatibleFamily) {
  FakeResolver resolver(FakeResolver::Answers{{"Arial", "Liberation Sans"},
                         {"Times New Roman", "Liberation Serif"},
                         {"Helvetica", "Nimbus Sans [urw]"},
                         {"Courier", "Liberation Sans"},  // installed, but not of Courier's metrics
                         {"Georgia", "DejaVu Serif"}});
  const QStringList listed = Listed({Scalable("Liberation Sans"), Scalable("Liberation Serif")}, resolver);
  EXPECT_EQ(listed, (QStringList{"Arial", "Helvetica", "Liberation Sans", "Liberation Serif", "Times New Roman"}));
}

TEST(FontListingTest, AWebSafeFamilyThatIsInstalledIsListedOnceAndNotResolved) {
  FakeResolver resolver(FakeResolver::Answers{{"Arial", "Liberation Sans"}});
  const QStringList listed = Listed({Scalable("arial"), Scalable("Liberation Sans")}, resolver);
  EXPECT_EQ(listed, (QStringList{"arial", "Liberation Sans"}));
  EXPECT_FALSE(resolver.asked.contains("Arial"));
  EXPECT_TRUE(resolver.asked.contains("Times New Roman"));
}

TEST(FontListingTest, FoundryIsOnlyATrailingBracketAfterTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Nimbus Sans [urw]", "Nimbus Sans"}, {"C059 [UKWN]", "C059"}, {"Liberation Sans", "Liberation Sans"},
      {"[urw]", "[urw]"},                   {"Odd]", "Odd]"},         {"A [b] C", "A [b] C"},
  };
  for (const auto& [name, family] : cases) EXPECT_EQ(FamilyWithoutFoundry(QString::fromUtf8(name)), family) << name;
}

TEST(FontListingTest, OrdersByNameWithoutRegardToCaseThenWithIt) {
  EXPECT_TRUE(ComesFirstInFontList("arial", "Bitstream"));
  EXPECT_TRUE(ComesFirstInFontList("Arial", "arial"));
  EXPECT_FALSE(ComesFirstInFontList("arial", "Arial"));
  EXPECT_FALSE(ComesFirstInFontList("Arial", "Arial"));
}

}  // namespace
