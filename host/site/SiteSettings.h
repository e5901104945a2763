#pragma once
// What the host hands every object of a site before it asks anything of it: the breakpoint
// of the page's own style sheet, the publish rules, the icon font folders and the box.

#include "host/plugins/CHostObject.h"
#include "host/site/SiteDescription.h"

void HandOverSiteSettings(const SiteDescription& site, const CHostObject& object, const ObjectDescription& description);
