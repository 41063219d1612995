// tovan-levels: lists, validates and edits a level list file through the game's own level records, and builds
// levels on a headless board scene to capture them back.
#include <iostream>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "tools/levels/LevelCommands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The board commands build their scene here; it is never stepped.
  engine::World world;
  return tovan::levels::Run(arguments, std::cout, std::cerr);
}
