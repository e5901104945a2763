#pragma once
// The pictures a manual shows by name (PictureNames.h): read from their folder into the
// document, fitted to the text's width, or left out with the paragraphs that show them.

#include <QString>
#include <string_view>

class CManualDocument;

// Every picture of the scheme the Markdown shows, from folder/NAME.png, as a resource of the
// document; false, with the reason, at the first one that is not there. A picture of a web page
// gets a thin frame, so that the page's edge shows on white paper.
bool AddPictures(CManualDocument& document, std::string_view markdown, std::string_view scheme, const QString& folder,
                 const QString& source, QString& error);

// Leaves out the paragraphs that show pictures of the scheme; answers whether there were any.
bool LeaveOutParagraphsShowing(CManualDocument& document, std::string_view scheme);

// Pictures wider than the text are shown at its width, in their proportions.
void FitPictures(CManualDocument& document, double widest);
