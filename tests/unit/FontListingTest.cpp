/*
 * Tests how the installed font families become the list of names offered to the user. Listed runs
 * the rule with a FakeResolver in place of the system's font matching, so the outcome does not
 * depend on the fonts of the machine. The resolver also records each name it is asked for, which
 * lets a test check that a lookup was skipped. The foundry and ordering rules are then checked
 * directly.
 */
#include "framework/ui/rules/FontListing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// An ordinary family that passes the filters: the flags after the name say scalable, symbol font,
// and toolkit name for a default.
InstalledFontFamily Scalable(const char16_t* name) { return {name, true, false, false}; }

// What the system draws each name in; any other name draws in "DejaVu Sans".
class FakeResolver {
 public:
  using Answers = std::map<std::u16string, std::u16string>;
  explicit FakeResolver(Answers answers) : answers_(std::move(answers)) {}
  CString operator()(const CString& name) {
    asked.emplace_back(name.View());
    const auto found = answers_.find(std::u16string(name.View()));
    return found == answers_.end() ? CString(u"DejaVu Sans") : CString(found->second);
  }
  // The names asked for, in order and with repeats, so that a test can count lookups.
  std::vector<std::u16string> asked;

 private:
  Answers answers_;
};

std::vector<std::string> Listed(const std::vector<InstalledFontFamily>& installed, FakeResolver& resolver) {
  std::vector<std::string> names;
  // The lambda captures the resolver by reference. Passing the object itself could record the
  // names in a copy, and the caller's list would stay empty.
  for (const CString& name : ListedFontNames(installed, [&resolver](const CString& n) { return resolver(n); })) {
    names.push_back(name.ToUtf8());
  }
  return names;
}

using Names = std::vector<std::string>;

TEST(FontListingTest, ListsScalableTextFamiliesOnceWithoutFoundryInListOrder) {
  // With no answers set, every web-safe name draws in "DejaVu Sans", a plain fallback, so none is
  // added although that family is installed.
  FakeResolver resolver(FakeResolver::Answers{});
  const std::vector<InstalledFontFamily> installed = {
      Scalable(u"Nimbus Sans [urw]"),
      Scalable(u"DejaVu Serif"),
      Scalable(u"Nimbus Sans [UKWN]"),
      Scalable(u"dejavu sans mono"),
      Scalable(u"DejaVu Sans"),
      {u"Fixed", false, false, false},                    // a bitmap font
      {u"FontAwesome", true, true, false},                // a symbol font
      {u"Standard Symbols PS [urw]", true, true, false},  // symbols beside Latin
      {u"Sans Serif", true, false, true},                 // the toolkit's name for a default
      Scalable(u"@Vertical Gothic"),
      Scalable(u"[Bracketed]"),
  };
  // The two Nimbus Sans entries differ only in foundry and merge into one. "dejavu sans mono"
  // stands between "DejaVu Sans" and "DejaVu Serif" because case is ignored.
  EXPECT_EQ(Listed(installed, resolver),
            (Names{"[Bracketed]", "DejaVu Sans", "dejavu sans mono", "DejaVu Serif", "Nimbus Sans"}));
}

TEST(FontListingTest, OffersAWebSafeNameWhereTheSystemDrawsItInAMetricCompatibleFamily) {
  FakeResolver resolver(FakeResolver::Answers{{u"Arial", u"Liberation Sans"},
                                              {u"Times New Roman", u"Liberation Serif"},
                                              {u"Helvetica", u"Nimbus Sans [urw]"},
                                              {u"Courier", u"Liberation Sans"},  // not of Courier's metrics
                                              {u"Georgia", u"DejaVu Serif"}});
  // Helvetica is offered although Nimbus Sans is not among the installed families here: what
  // counts is the family drawn, compared without its foundry. Courier and Georgia are left out
  // because their substitutes do not share their metrics.
  EXPECT_EQ(Listed({Scalable(u"Liberation Sans"), Scalable(u"Liberation Serif")}, resolver),
            (Names{"Arial", "Helvetica", "Liberation Sans", "Liberation Serif", "Times New Roman"}));
}

TEST(FontListingTest, AWebSafeFamilyThatIsInstalledIsListedOnceAndNotResolved) {
  FakeResolver resolver(FakeResolver::Answers{{u"Arial", u"Liberation Sans"}});
  // The installed spelling "arial" is kept, and the match with "Arial" ignores case.
  EXPECT_EQ(Listed({Scalable(u"arial"), Scalable(u"Liberation Sans")}, resolver), (Names{"arial", "Liberation Sans"}));
  EXPECT_EQ(std::count(resolver.asked.begin(), resolver.asked.end(), u"Arial"), 0);
  // Times New Roman is not installed, so it is looked up once; the fallback answer keeps it off
  // the list.
  EXPECT_EQ(std::count(resolver.asked.begin(), resolver.asked.end(), u"Times New Roman"), 1);
}

TEST(FontListingTest, FoundryIsOnlyATrailingBracketAfterTheName) {
  // A bracket is cut only when it closes the name and something stands before it, so "[urw]" stays
  // whole instead of becoming empty, and "A [b] C" keeps its middle bracket.
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"Nimbus Sans [urw]", "Nimbus Sans"},
      {u"C059 [UKWN]", "C059"},
      {u"Liberation Sans", "Liberation Sans"},
      {u"[urw]", "[urw]"},
      {u"Odd]", "Odd]"},
      {u"A [b] C", "A [b] C"},
  };
  for (const auto& [name, family] : cases) EXPECT_EQ(FamilyWithoutFoundry(name).ToUtf8(), family);
}

TEST(FontListingTest, OrdersByNameWithoutRegardToCaseThenWithIt) {
  EXPECT_TRUE(ComesFirstInFontList(u"arial", u"Bitstream"));
  EXPECT_TRUE(ComesFirstInFontList(u"Arial", u"arial"));
  EXPECT_FALSE(ComesFirstInFontList(u"arial", u"Arial"));
  // Equal names must compare false both ways, since std::sort needs a strict ordering.
  EXPECT_FALSE(ComesFirstInFontList(u"Arial", u"Arial"));
}

}  // namespace
