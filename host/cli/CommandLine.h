#pragma once
// zvhost from its arguments (without the program name) to its exit code.

#include <ostream>
#include <span>
#include <string>

int RunZvhost(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);
