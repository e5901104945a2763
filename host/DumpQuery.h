#pragma once
// What zvhost dump can ask an object, and how each answer is written.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/CHostObject.h"

struct DumpQuery {
  std::string name;
  std::string argumentName;  // "N" when the query takes a number; empty otherwise
  std::string description;
  // The bytes for standard output: a plug-in's text exactly as it stands, a record raw,
  // a list one entry a line, a number in decimal with a line break.
  std::function<std::string(const CHostObject& object, int argument)> answer;
};

const std::vector<DumpQuery>& DumpQueries();
// Null when no query has the name.
const DumpQuery* FindDumpQuery(std::string_view name);
