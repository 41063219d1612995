// tovan-levels: lists, validates and edits a level list file through the game's own level records.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/LevelCommands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tovan::levels::Run(arguments, std::cout, std::cerr);
}
