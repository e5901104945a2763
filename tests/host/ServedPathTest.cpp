// Which file of the served folder a request's target names: the site's files by their paths,
// and nothing for any spelling that could reach outside the folder or a hidden file.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/serve/ServedPath.h"

namespace {

struct TargetCase {
  const char* target;
  std::optional<std::string> path;
};

TEST(ServedPathTest, TheSiteFilesAreNamedByTheirPaths) {
  const TargetCase cases[] = {
      {"/", "index.html"},
      {"/index.html", "index.html"},
      {"/about.html?from=menu", "about.html"},
      {"/about.html#team", "about.html"},
      {"/files/guide.pdf", "files/guide.pdf"},
      {"/files/", "files/index.html"},
      {"/our%20team.html", "our team.html"},
      {"/caf%C3%A9.html", "caf\xC3\xA9.html"},
      {"/a+b.html", "a+b.html"},
      // Decoded once: a name that happens to hold an escape.
      {"/%252e%252e/secret.txt", "%2e%2e/secret.txt"},
  };
  for (const TargetCase& example : cases) EXPECT_EQ(ServedPathOf(example.target), example.path) << example.target;
}

TEST(ServedPathTest, NoSpellingReachesOutsideTheFolderOrAHiddenFile) {
  for (const char* target : {
           "/..",
           "/../secret.txt",
           "/files/../../secret.txt",
           "/%2e%2e/secret.txt",
           "/%2E%2E/secret.txt",
           "/.%2e/secret.txt",
           "/%2e%2e%2fsecret.txt",
           "/%2E%2E%2Fsecret.txt",
           "/files%2f..%2f..%2fsecret.txt",
           "/files/%2e%2e/%2e%2e/secret.txt",
           "/..%5csecret.txt",
           "/..\\secret.txt",
           "/./index.html",
           "/.",
           "//etc/passwd",
           "/files//guide.pdf",
           "/.zvhost-publish",
           "/files/.hidden",
           "/index.html%00.pdf",
           "/%00",
           "/bad%zzescape",
           "/bad%2",
           "/bad%",
           "index.html",
           "",
           "http://127.0.0.1/index.html",
           "*",
       }) {
    EXPECT_EQ(ServedPathOf(target), std::nullopt) << target;
  }
}

}  // namespace
