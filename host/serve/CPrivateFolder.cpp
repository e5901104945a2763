#include "host/serve/CPrivateFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include "host/base/HostError.h"

namespace fs = std::filesystem;

CPrivateFolder::CPrivateFolder(const std::string& prefix) {
  std::error_code error;
  const fs::path parent = fs::temp_directory_path(error);
  if (error) throw CHostError("cannot find the temporary folder: " + error.message());
  std::string name = (parent / (prefix + "XXXXXX")).string();
  // mkdtemp makes it with mode 0700.
  if (mkdtemp(name.data()) == nullptr) {
    throw CHostError("cannot make a folder in " + parent.string() + ": " + std::strerror(errno));
  }
  path_ = name;
}

CPrivateFolder::~CPrivateFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}
