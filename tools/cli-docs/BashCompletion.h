#pragma once
// The bash completion of zvhost: commands, the options of each, the values of the options
// that take folders or files, and the operands by what they name.

#include <string>

std::string BashCompletion();
