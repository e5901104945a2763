// The two Style page templates as laid out: every control inside the page and inside one group,
// no control over another, and each label just before the control it names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbalis/ui/StylePageTemplate.h"
#include "varneth/ui/StylePageTemplate.h"

namespace {

// A drop-down list is one field high on the page; its template height is that of the open list.
constexpr int kClosedListHeight = 14;

// Edges in the page's own units. Right and bottom are position plus size, so they lie just past
// the control, and a neighbour may begin at that very value.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

// A drop-down list counts with its closed height, since the open height would seem to cover the
// controls below it. One at y 20 with a template height of 100 ends at 34 here, not at 120.
Box BoxOf(const CControlTemplate& control) {
  const int height = control.kind == CControlKind::kComboBox ? kClosedListHeight : control.height;
  return {control.x, control.y, control.x + control.width, control.y + height};
}

// Shared edges are allowed: a control may reach right up to the border of its group.
bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 14 and one
// from 14 to 28 fail on 14 < 14.
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Names a control in a failure message by its text, or by its id when it has none. The text is
// narrowed unit by unit, which keeps ASCII readable and is enough for a message.
std::string Describe(const CControlTemplate& control) {
  return control.text.empty() ? "control " + std::to_string(control.id)
                              : std::string(control.text.begin(), control.text.end());
}

// Splits the controls into group boxes and the rest, then checks groups against the page, groups
// against each other, controls against groups and controls against each other. The lists hold
// pointers into page.controls, so the page must stay alive and unchanged meanwhile.
void ExpectLaidOut(const CDialogTemplate& page) {
  // The page starts at 0, 0 because the positions of its controls are relative to it.
  const Box pageBox{0, 0, page.width, page.height};
  std::vector<const CControlTemplate*> groups;
  std::vector<const CControlTemplate*> controls;
  for (const CControlTemplate& control : page.controls) {
    if (control.kind == CControlKind::kGroupBox) {
      groups.push_back(&control);
    } else if (control.kind != CControlKind::kSpinButton) {
      // The arrows are placed inside their field.
      controls.push_back(&control);
    }
  }
  // Together with the check that each control lies inside a group, this also keeps the controls
  // inside the page, so they need no page check of their own.
  for (const CControlTemplate* group : groups) EXPECT_TRUE(Inside(BoxOf(*group), pageBox)) << Describe(*group);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a box with itself, which would count as
    // an overlap.
    for (std::size_t j = i + 1; j < groups.size(); ++j) {
      EXPECT_FALSE(Overlap(BoxOf(*groups[i]), BoxOf(*groups[j]))) << Describe(*groups[i]) << Describe(*groups[j]);
    }
  }
  for (const CControlTemplate* control : controls) {
    int holders = 0;
    // Exactly one holder is wanted. None means that the control stands outside the groups or
    // crosses the edge of one; two would need groups that overlap.
    for (const CControlTemplate* group : groups) holders += Inside(BoxOf(*control), BoxOf(*group)) ? 1 : 0;
    EXPECT_EQ(holders, 1) << Describe(*control);
  }
  // Controls of different groups are compared as well. Spin buttons were left out when sorting, as
  // they would always collide with their field.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(Overlap(BoxOf(*controls[i]), BoxOf(*controls[j])))
          << Describe(*controls[i]) << " and " << Describe(*controls[j]);
    }
  }
}

// The label is a view and owns no characters, so the text behind it has to outlive the entry, as
// the template's text and the string literals do here.
struct NamedControl {
  std::u16string_view label;
  int id;
};

// Each label, in template order, with the id of the control right after it.
void ExpectLabelsBefore(const CDialogTemplate& page, const std::vector<NamedControl>& expected) {
  std::vector<NamedControl> found;
  // Stops one before the end so that i + 1 is a valid index. Written as a sum because size() - 1
  // would wrap round to a huge number for a page without controls. A label in the last place has
  // nothing to name and is not collected.
  for (std::size_t i = 0; i + 1 < page.controls.size(); ++i) {
    // The order is more than looks: in a Windows dialog the access key of a label, such as the S
    // of "&Shadow:", moves the focus to the next control that can take it.
    if (page.controls[i].kind == CControlKind::kLabel)
      found.push_back({page.controls[i].text, page.controls[i + 1].id});
  }
  // Must stop here on a mismatch, because the loop below indexes expected by the length of found.
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].label, expected[i].label) << i;
    EXPECT_EQ(found[i].id, expected[i].id) << std::string(expected[i].label.begin(), expected[i].label.end());
  }
}

}  // namespace

TEST(StylePageTemplatesTest, OrbalisHasItsSizeGroupsAndNoControlOverAnother) {
  const CDialogTemplate& page = orbalis::StylePageTemplate();
  EXPECT_EQ(page.caption, u"Style");
  EXPECT_EQ(page.width, 350);
  EXPECT_EQ(page.height, 258);
  // The size is checked first because ExpectLaidOut measures the groups against whatever size the
  // page gives.
  ExpectLaidOut(page);
}

TEST(StylePageTemplatesTest, VarnethHasItsSizeGroupsAndNoControlOverAnother) {
  const CDialogTemplate& page = varneth::StylePageTemplate();
  EXPECT_EQ(page.caption, u"Style");
  EXPECT_EQ(page.width, 350);
  EXPECT_EQ(page.height, 256);
  ExpectLaidOut(page);
}

TEST(StylePageTemplatesTest, OrbalisLabelsNameTheirControlsInTheDesignedOrder) {
  using namespace orbalis;
  // Both plug-ins have a function of this name, so the using directive stays inside the test; one
  // for each namespace at file level would make the call ambiguous.
  ExpectLabelsBefore(StylePageTemplate(), {
                                              {u"Font:", IDC_FONT},
                                              {u"Size:", IDC_FONT_SIZE},
                                              {u"Style:", IDC_FONT_STYLE},
                                              {u"Alignment:", IDC_ALIGNMENT},
                                              {u"Background:", IDC_BACKGROUND_COLOR},
                                              {u"Icon:", IDC_ICON_COLOR},
                                              {u"Icon hover:", IDC_ICON_HOVER_COLOR},
                                              {u"Text:", IDC_TEXT_COLOR},
                                              {u"Text hover:", IDC_TEXT_HOVER_COLOR},
                                              {u"Icon size:", IDC_ICON_SIZE},
                                              {u"Padding:", IDC_PADDING},
                                              {u"Easing:", IDC_EASING},
                                              {u"Duration:", IDC_DURATION},
                                              {u"&Shadow:", IDC_SHADOW_COLOR},
                                              {u"Offset x:", IDC_SHADOW_OFFSET_X},
                                              {u"Offset y:", IDC_SHADOW_OFFSET_Y},
                                              {u"Alpha:", IDC_SHADOW_ALPHA},
                                              {u"Bl&ur:", IDC_SHADOW_BLUR},
                                          });
}

TEST(StylePageTemplatesTest, VarnethLabelsNameTheirControlsInTheDesignedOrder) {
  using namespace varneth;
  // "Background:" appears twice, first for the button and later for the items. Only the order and
  // the id tell them apart, so the list cannot be keyed by label.
  ExpectLabelsBefore(StylePageTemplate(), {
                                              {u"Font:", IDC_FONT},
                                              {u"Size:", IDC_FONT_SIZE},
                                              {u"Style:", IDC_FONT_STYLE},
                                              {u"Background:", IDC_BUTTON_BACK_COLOR},
                                              {u"Icon:", IDC_ICON_COLOR},
                                              {u"Icon size:", IDC_BUTTON_ICON_SIZE},
                                              {u"Background hover:", IDC_BACK_HOVER_COLOR},
                                              {u"Icon hover:", IDC_ICON_HOVER_COLOR},
                                              {u"Background:", IDC_ITEM_BACK_COLOR},
                                              {u"Text:", IDC_TEXT_COLOR},
                                              {u"Width:", IDC_ITEM_WIDTH},
                                              {u"Padding left:", IDC_PADDING_LEFT},
                                              {u"Padding right:", IDC_PADDING_RIGHT},
                                              {u"Animation:", IDC_ANIMATION},
                                              {u"Easing:", IDC_EASING},
                                              {u"Duration:", IDC_DURATION},
                                          });
}
