#pragma once
// What a publish run made of each page of a site, kept so that a later run can publish some
// pages again and take the others as they are (CSitePublisher::Republish): the resource files
// and linked files each page needs, and every character the pages show.

#include <vector>

#include "host/publish/PageResult.h"
#include "host/publish/resources/CCharacterSet.h"

struct PublishedPages {
  // By page; records, warnings and characters are left out.
  std::vector<PageResult> results;
  CCharacterSet characters;
};

// A page that could not be published again, and kept the file of the run before.
struct PageFailure {
  int page = -1;
  PublishFailure failure;
};
