// zvhost: a stand-in for the website designer that loads and drives the menu plug-ins.

#include <iostream>
#include <string>
#include <vector>

#include "host/cli/CommandLine.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return RunZvhost(arguments, std::cout, std::cerr);
}
