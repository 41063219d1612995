// tovan-levelgen: writes the game's level list from the difficulty curve, proving each level clearable within its
// limits, and checks an existing list the same way.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "TovanVersion.h"
#include "platform/core/WholeNumber.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelJson.h"

namespace {

using namespace tovan::levelgen;

constexpr const char* kUsage =
    "Usage: tovan-levelgen --out FILE [--count N] [--seed S]   write a level list of N levels (default 30)\n"
    "       tovan-levelgen --check FILE                         prove every level of a list clearable\n"
    "       tovan-levelgen --help | --version\n";

int Count(const Board& board, ObjectType type) {
  int n = 0;
  for (const Piece& piece : board.pieces) n += piece.type == type ? 1 : 0;
  return n;
}

void PrintLine(int id, const Board& board, const Solution& solution, int time, int moves) {
  const int vehicles = Count(board, ObjectType::Car);
  const int obstacles = Count(board, ObjectType::Blocker) + Count(board, ObjectType::TrashBin);
  std::printf("level %2d: %2d vehicle%s, %d obstacle%s, %s, %2d waves, moves %3d, time %3d s (needs about %.0f s)\n",
              id + 1, vehicles, vehicles == 1 ? "" : "s", obstacles, obstacles == 1 ? "" : "s",
              Count(board, ObjectType::Human) > 0 ? "walker" : "no walker", solution.waves, moves, time,
              static_cast<double>(EstimateSeconds(board, solution)));
}

int Check(const std::string& path) {
  std::vector<std::string> errors;
  const std::vector<ReadLevel> levels = ReadLevelList(path, errors);
  for (const ReadLevel& level : levels) {
    const Solution solution = Solve(level.board);
    for (const std::string& problem : Problems(level.board))
      errors.push_back("level id " + std::to_string(level.id) + ": " + problem);
    if (!WithinLimits(level.board, solution, level.time, level.moves)) {
      errors.push_back("level id " + std::to_string(level.id) + " cannot be cleared within its limits");
    }
    PrintLine(level.id, level.board, solution, level.time, level.moves);
  }
  for (const std::string& error : errors) std::fprintf(stderr, "tovan-levelgen: %s\n", error.c_str());
  std::printf("%zu levels, %zu problems\n", levels.size(), errors.size());
  return errors.empty() ? 0 : 1;
}

int Write(const std::string& path, int count, std::uint32_t seed) {
  std::vector<GeneratedLevel> levels;
  for (int index = 0; index < count; ++index) {
    const std::optional<GeneratedLevel> level =
        Generate(PlanFor(index, count), seed + static_cast<std::uint32_t>(index));
    if (!level) {
      std::fprintf(stderr, "tovan-levelgen: no clearable board found for level %d; try another --seed\n", index + 1);
      return 1;
    }
    PrintLine(index, level->board, level->solution, level->time, level->moves);
    levels.push_back(*level);
  }
  std::ofstream out(path, std::ios::trunc);
  out << LevelListText(levels, 5);
  if (!out.flush()) {
    std::fprintf(stderr, "tovan-levelgen: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("wrote %d levels to %s\n", count, path.c_str());
  return 0;
}

int NeedsNumber(std::string_view option, std::string_view given) {
  std::cerr << "tovan-levelgen: " << option << " needs a whole number of 0 or more, not " << given << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::string check;
  int count = 30;
  std::uint32_t seed = 2026;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--check" && hasValue) {
      check = argv[++i];
    } else if (arg == "--count" && hasValue) {
      const std::optional<int> read = engine::ParseWholeNumber<int>(argv[++i]);
      if (!read) return NeedsNumber(arg, argv[i]);
      count = *read;
    } else if (arg == "--seed" && hasValue) {
      const std::optional<std::uint32_t> read = engine::ParseWholeNumber<std::uint32_t>(argv[++i]);
      if (!read) return NeedsNumber(arg, argv[i]);
      seed = *read;
    } else if (arg == "--version") {
      std::cout << "tovan-levelgen " << kTovanVersion << "\n";
      return 0;
    } else {
      const bool help = arg == "--help" || arg == "-h";
      (help ? std::cout : std::cerr) << kUsage;
      return help ? 0 : 2;
    }
  }
  if (!check.empty()) return Check(check);
  if (out.empty() || count < 2) {
    std::cerr << kUsage;
    return 2;
  }
  return Write(out, count, seed);
}
