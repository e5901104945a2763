#pragma once
// The published page: the head with its style sheets, fonts, scripts and the objects' style
// sheets; the body with the page's own content and each object's markup, in a positioned box
// of its own when the object asks for one (UseDIV). Lines end with CR LF, as the plug-ins'
// texts do.

#include <vector>

#include "host/CResourceLibrary.h"
#include "host/PublishedObject.h"

struct PageParts {
  CString title;
  HeadResources resources;
  CString fontFaces;
  CString content;
  std::vector<PublishedObject> objects;
};

CString BuildPageHtml(const PageParts& parts);

// Text for an HTML element or attribute: "&", "<", ">" and the double quote escaped.
CString EscapeHtml(const CString& text);

// Style sheet text for a style element: every "</style", in any letter case, is written
// "<\/style", the same text to CSS (an escaped "/") that cannot end the element.
CString StyleElementText(const CString& css);
