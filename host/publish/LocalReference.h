#pragma once
// A file of the published site that a page names: an address in its content or a link of one
// of its menus. It is checked once the run knows every file it publishes; one that names no
// published file is broken.

#include <string>

struct LocalReference {
  // The file inside the output folder that it names, "/"-separated; ".." when it leads out of
  // the output folder.
  std::string path;
  // Where it stands and what it says, for messages: "site.json: pages[1].content: \"a.png\"".
  std::string description;
};
