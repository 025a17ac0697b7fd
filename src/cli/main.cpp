// quillfall-cli: reads one JSON command per line on standard input and answers each with one
// JSON line on standard output. End of input ends the driver with exit code 0.
#include <iostream>
#include <string>

#include "cli/Driver.h"

int main() {
  std::ios::sync_with_stdio(false);
  qf::Driver driver;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::cout << driver.Handle(line) << '\n' << std::flush;
  }
  return 0;
}
