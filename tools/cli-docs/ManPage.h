#pragma once
// zvhost.1, the manual page: what zvhost --help says, with the whole help of every command.

#include <string>

std::string ManPage();
