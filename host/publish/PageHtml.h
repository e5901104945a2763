#pragma once
// The published page: the head with its language (and its direction when it is written right
// to left), character set, viewport, description, icon, style sheets, fonts and deferred
// scripts; the body with each object's markup in a named navigation landmark (in a positioned
// box of its own when the object asks for one, UseDIV) and then the page's own content as its
// main landmark. Lines end with CR LF, as the plug-ins' texts do.

#include <vector>

#include "host/publish/CResourceLibrary.h"
#include "host/publish/PublishedObject.h"

struct PageParts {
  CString language;
  CString title;
  CString description;  // no description tag when empty
  CString iconAddress;
  HeadResources resources;
  CString fontFaces;
  CString content;
  std::vector<PublishedObject> objects;
};

CString BuildPageHtml(const PageParts& parts);

// Appends style sheet text for a style element to `text`: every "</style", in any letter
// case, is written "<\/style", the same text to CSS (an escaped "/") that cannot end the
// element.
void AppendStyleElementText(CString& text, std::u16string_view css);

// Whether an HTML fragment holds a <main> element of its own.
bool HoldsMainElement(const CString& fragment);
