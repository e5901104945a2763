/*
 * Runs one object through its publishing calls and gathers the answers into a PublishedObject.
 * Settings and rewritten links go in first, since the markup asked for afterwards depends on them.
 * The markup, styles and script that come back have their placeholders filled in, while resources
 * and fonts go to lists the page's objects share.
 */
#include "host/publish/CObjectPublisher.h"

#include <algorithm>

#include "host/publish/LinkedFileCheck.h"
#include "host/publish/LocalReferences.h"
#include "host/publish/PagePlaceholders.h"
#include "host/site/SiteSettings.h"

void CObjectPublisher::HandOverSettings(const CHostObject& object, const ObjectDescription& description) const {
  HandOverSiteSettings(site_, object, description);
}

void CObjectPublisher::ExchangeLinks(const CHostObject& object) const {
  // Before the markup is asked for, so that the page carries the published addresses.
  const int count = object->GetURLCount();
  for (int i = 0; i < count; ++i) {
    const CString address = object->GetURL(i);
    const CString published = links_.Rewrite(address);
    // An address that Rewrite leaves as it was is not written back.
    if (published != address) object->SetURL(i, published);
  }
}

int CObjectPublisher::PageWidthOf(const PageDescription& page) {
  // Starting at 0 gives a page without objects the width 0; right edges of 300 and 960 give 960.
  int width = 0;
  for (const ObjectDescription& object : page.objects) width = std::max(width, static_cast<int>(object.rect.right));
  return width;
}

PublishedObject CObjectPublisher::Publish(const CHostObject& object, const ObjectDescription& description,
                                          int pageWidth, CStringArray& resources, CStringArray& fonts) const {
  HandOverSettings(object, description);
  ExchangeLinks(object);

  const CString id = CString::FromUtf8(description.id);
  // One set of values serves markup, style sheets and script, so that they agree on the id and the
  // position.
  const PlaceholderValues values = PlaceholdersOf(id, description.rect, pageWidth);
  PublishedObject published;
  published.id = id;
  published.rect = description.rect;
  published.boxLeft = values.leftLength;
  published.useDiv = object->UseDIV() != FALSE;
  published.html = ReplacePlaceholders(object->GetHtml(u""), values);
  published.css = ReplacePlaceholders(object->GetCSS(), values);
  for (const BreakpointDescription& breakpoint : site_.mediaBreakpoints) {
    const CString css = object->GetBreakPointCSS(0, 0, breakpoint.index, 0);
    // Only breakpoints for which the object has styles get an entry, so this list may be shorter
    // than the site's.
    if (!css.IsEmpty()) published.breakpointStyles.push_back({breakpoint.mediaQuery, ReplacePlaceholders(css, values)});
  }
  published.script = ReplacePlaceholders(object->GetDocumentReadyScript(), values);
  object->IncludeResource(resources);
  object->IncludeFonts(fonts);
  const std::string where = site_.siteFile.string() + ": " + description.field;
  CheckLinkedFiles(object, site_.publishFolders, where, probes_, published.linkedFiles, published.warnings);
  AddMenuReferences(object, where, published.references);
  object->CopyFiles(pageFolder_, u"");
  return published;
}
