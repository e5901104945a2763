#pragma once
// The local files a page names through its content (the addresses of links, style sheets,
// scripts, pictures and media) and through its menus' links, and the check of each against
// the files that a run publishes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/plugins/CHostObject.h"
#include "host/publish/CPublishedFiles.h"
#include "host/publish/LocalReference.h"

// The file inside the output folder that an address written in a page beside the others names,
// as a browser resolves it: "img/a%20b.png?v=2" is "img/a b.png", "./" and "docs/" their
// folder's index.html, "/a.css" is taken from the output folder. None for an address that
// leads elsewhere (a scheme, "//host"), stays on the page ("#part") or is empty; ".." for one
// that climbs out of the output folder.
std::optional<std::string> PublishedPathOfAddress(std::string_view address);

// The references of a page's content fragment; `where` says whose content it is.
void AddContentReferences(const CString& html, const std::string& where, std::vector<LocalReference>& references);
// The references among the object's links, as they stand after the link exchange; local
// files ("file://") are not among them: publishing copies those.
void AddMenuReferences(const CHostObject& object, const std::string& where, std::vector<LocalReference>& references);

// Drops the references that name a file `published` holds: a run never takes a file back, so
// they cannot break, and the rest wait for the end of the run, when every file is known.
void DropResolvedReferences(std::vector<LocalReference>& references, const CPublishedFiles& published);

// Why the reference is broken, as the end of a sentence that begins with its description;
// none when the run publishes the file it names.
std::optional<std::string> BrokenReference(const LocalReference& reference, const CPublishedFiles& published);
