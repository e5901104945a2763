#pragma once
// Drives one object through the host's publishing calls, in the order the plug-ins rely on:
// breakpoint, publish rules, icon font folders, box, the link exchange, then markup, style
// sheet, per-breakpoint style sheets, script, resources and fonts, and finally the copying
// of linked files into the page's folder, which the host checks first.

#include "host/plugins/CHostObject.h"
#include "host/publish/CLinkedFileProbes.h"
#include "host/publish/CPageLinkRewriter.h"
#include "host/publish/PublishedObject.h"
#include "host/site/SiteDescription.h"

class CObjectPublisher {
 public:
  // pageFolder ends with a separator.
  CObjectPublisher(const SiteDescription& site, const CPageLinkRewriter& links, CString pageFolder)
      : site_(site), links_(links), pageFolder_(std::move(pageFolder)) {}

  // resources and fonts are the page's lists, which every object of the page adds to;
  // pageWidth is how far the page's boxes reach (PageWidthOf).
  PublishedObject Publish(const CHostObject& object, const ObjectDescription& description, int pageWidth,
                          CStringArray& resources, CStringArray& fonts) const;

  // The right edge of the page's right-most box.
  static int PageWidthOf(const PageDescription& page);

 private:
  void HandOverSettings(const CHostObject& object, const ObjectDescription& description) const;
  void ExchangeLinks(const CHostObject& object) const;

  const SiteDescription& site_;
  const CPageLinkRewriter& links_;
  CString pageFolder_;
  // For this publisher's life, one publish: which linked files can be published.
  mutable CLinkedFileProbes probes_;
};
