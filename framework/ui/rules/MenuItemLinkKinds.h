#pragma once
// The choices of the menu item dialog's lists, by index, and the texts the dialog shows.

#include <array>

namespace MenuItemLink {

// "&Link To:" entries; a smart link shows no entry.
constexpr int kNoKind = -1;
constexpr int kWebAddress = 0;
constexpr int kPageInProject = 1;
constexpr int kEmailAddress = 2;
constexpr int kFile = 3;
inline constexpr std::array<const char16_t*, 4> kKindNames = {u"External web address", u"Page in this project",
                                                              u"Email address", u"File"};

// "&Target:" entries.
constexpr int kSameWindow = 0;
constexpr int kNewWindow = 1;
constexpr int kNamedWindow = 2;
inline constexpr std::array<const char16_t*, 3> kTargetKindNames = {
    u"Open in the same browser window", u"Open in a new browser window", u"Open in another window or frame"};
// "&Value:" suggestions.
inline constexpr std::array<const char16_t*, 4> kTargetNames = {u"_blank", u"_self", u"_parent", u"_top"};

// The label before the link box, by what the box holds.
inline constexpr const char16_t* kUrlLabel = u"&URL:";
inline constexpr const char16_t* kPageLabel = u"&Page:";
inline constexpr const char16_t* kEmailLabel = u"T&o:";
inline constexpr const char16_t* kFileLabel = u"Filename:";
inline constexpr const char16_t* kSmartLinkLabel = u"Type:";

// The page box before a page is chosen; the Select Page dialog compares it exactly.
inline constexpr const char16_t* kChoosePagePrompt = u"Click 'Select' to choose a page";

inline constexpr const char16_t* kWebPrefix = u"http://";
inline constexpr const char16_t* kEmailPrefix = u"mailto:";
inline constexpr const char16_t* kFilePrefix = u"file://";

}  // namespace MenuItemLink
