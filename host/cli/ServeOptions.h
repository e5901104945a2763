#pragma once
// The options of zvhost serve, which the command line reads (host/cli/) and the serving
// library takes (host/serving/).

#include <string>

inline const std::string kServePortOption = "--port";
inline const std::string kServeOpenOption = "--open";
