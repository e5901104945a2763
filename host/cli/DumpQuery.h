#pragma once
// What zvhost dump can ask an object, and how each answer is written.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/plugins/CHostObject.h"

// What follows the name of a query on the command line.
enum class DumpArgumentKind { kNone, kNumber, kFolder };

struct DumpArgument {
  int number = 0;
  CString text;
};

struct DumpQuery {
  std::string name;
  DumpArgumentKind argumentKind = DumpArgumentKind::kNone;
  std::string argumentName;  // "N" or "DIR" in the help; empty without an argument
  std::string description;
  // The bytes for standard output: a plug-in's text exactly as it stands, a record raw,
  // a list one entry a line, a number in decimal with a line break.
  std::function<std::string(const CHostObject& object, const DumpArgument& argument)> answer;
  // The answer copies the object's linked files, which the host checks first as publish does.
  bool copiesLinkedFiles = false;
};

const std::vector<DumpQuery>& DumpQueries();
// Null when no query has the name.
const DumpQuery* FindDumpQuery(std::string_view name);
