// zv_cli_docs: writes zvhost's manual page or its bash completion, made from the command table.

#include <fstream>
#include <iostream>
#include <string>

#include "BashCompletion.h"
#include "ManPage.h"

int main(int argc, char** argv) {
  const std::string what = argc == 3 ? argv[1] : "";
  if (what != "man" && what != "bash-completion") {
    std::cerr << "usage: zv_cli_docs man|bash-completion FILE\n";
    return 2;
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << (what == "man" ? ManPage() : BashCompletion());
  file.close();
  if (!file) {
    std::cerr << "zv_cli_docs: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
