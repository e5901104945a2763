#pragma once
// The help of zvhost, made from the command table.

#include <string>
#include <vector>

#include "host/cli/COptionParser.h"

std::string UsageText(const std::vector<OptionDefinition>& globalOptions);
