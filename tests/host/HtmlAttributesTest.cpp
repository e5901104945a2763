// The attributes of an HTML fragment's start tags, read as a browser reads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/site/HtmlAttributes.h"

namespace {

// "element.name=value" for each attribute, in order.
std::vector<std::string> AttributesOf(std::string_view html) {
  // An attribute without a value gives the same text as one with an empty value, as in "img.alt=".
  std::vector<std::string> found;
  ForEachHtmlAttribute(CString::FromUtf8(html).View(), [&](const HtmlAttribute& attribute) {
    found.push_back(CString(attribute.element).ToUtf8() + "." + CString(attribute.name).ToUtf8() + "=" +
                    attribute.value.ToUtf8());
  });
  return found;
}

TEST(HtmlAttributesTest, ReadsQuotedUnquotedAndEmptyValuesInAnyLetterCase) {
  // Element and attribute names come out in lower case while values keep theirs. The > inside the
  // quoted value does not end the tag, and br, having no attributes, adds nothing.
  EXPECT_EQ(AttributesOf("<A HREF=\"a.html\" Title='It&apos;s'>x</A><img src=b.png alt hidden/><br/>"
                         "<input value = \"x > y\" disabled>"),
            (std::vector<std::string>{"a.href=a.html", "a.title=It's", "img.src=b.png",
                                      "img.alt=", "img.hidden=", "input.value=x > y", "input.disabled="}));
}

TEST(HtmlAttributesTest, PassesOverCommentsEndTagsDeclarationsAndTheTextOfRawTextElements) {
  // The script's own src counts but the tag inside its text does not, and </SCRIPT> closes it
  // despite the capitals. In the last paragraph the < before a space is plain text.
  EXPECT_EQ(AttributesOf("<!DOCTYPE html><!-- <a href=\"c.html\"> --></p foo=\"bar\"><?xml a=\"b\"?>"
                         "<script src=\"s.js\">document.write('<img src=\"w.png\">')</SCRIPT>"
                         "<style>a::after { content: '<b id=\"x\">' }</style><title>a <i id=\"t\"></title>"
                         "<p id=\"after\">1 < 2</p>"),
            (std::vector<std::string>{"script.src=s.js", "p.id=after"}));
}

TEST(HtmlAttributesTest, AnUnclosedTagOrCommentEndsTheText) {
  // A value whose quote is still open at the end is reported with what was read so far.
  EXPECT_EQ(AttributesOf("<a href=\"x.html"), (std::vector<std::string>{"a.href=x.html"}));
  EXPECT_EQ(AttributesOf("<p id=a><!-- <img src=b.png>"), (std::vector<std::string>{"p.id=a"}));
  EXPECT_EQ(AttributesOf("<script><img src=b.png>"), std::vector<std::string>{});
  EXPECT_EQ(AttributesOf("text < and <"), std::vector<std::string>{});
}

TEST(HtmlAttributesTest, ReadsTheCharacterReferencesOfValues) {
  // Named and numeric references are resolved, so &#x32; becomes 2 and &#233; the two UTF-8 bytes
  // of é, but &nbsp; stays as written.
  EXPECT_EQ(AttributesOf("<a href=\"q&amp;a.html?x=1&#38;y=&#x32;\" title=\"caf&#233; &nbsp;\">"),
            (std::vector<std::string>{"a.href=q&a.html?x=1&y=2", "a.title=caf\xC3\xA9 &nbsp;"}));
}

}  // namespace
