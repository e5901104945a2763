#pragma once
// The local files an object links to, checked before its plug-in copies them into the page's
// folder (the plug-in's CopyFiles answers nothing but TRUE). A file that cannot be copied is a
// warning and publishing goes on; a file that would be written over a page, a resource or
// another linked file of other bytes stops it.

#include <string>
#include <vector>

#include "host/plugins/CHostObject.h"
#include "host/publish/CLinkedFileProbes.h"
#include "host/publish/CPublishedFiles.h"
#include "host/publish/LinkedFile.h"
#include "platform/CStringArray.h"

// Walks the object's links as it will copy them, with the publish rules it was given: each
// file it can copy goes into files, a warning for each one it cannot into warnings; probes
// tells which can. objectName says which object it is ("site.json: pages[0].objects[1]").
void CheckLinkedFiles(const CHostObject& object, const CStringArray& publishFolders, const std::string& objectName,
                      CLinkedFileProbes& probes, std::vector<LinkedFile>& files, std::vector<std::string>& warnings);

// Gives each file its path among the run's published files; throws CHostError when another
// file has it.
void ClaimLinkedFiles(const std::vector<LinkedFile>& files, CPublishedFiles& published);
