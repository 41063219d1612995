// tovan-levelgen: writes the game's level list from the difficulty curve, proving each level clearable within its
// limits, and checks an existing list the same way.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelJson.h"

namespace {

using namespace tovan::levelgen;

constexpr const char* kUsage =
    "Usage: tovan-levelgen --out FILE [--count N] [--seed S]   write a level list of N levels (default 30)\n"
    "       tovan-levelgen --check FILE                         prove every level of a list clearable\n";

int Count(const Board& board, ObjectType type) {
  int n = 0;
  for (const Piece& piece : board.pieces) n += piece.type == type ? 1 : 0;
  return n;
}

void PrintLine(int id, const Board& board, const Solution& solution, int time, int moves) {
  std::printf("level %2d: %2d vehicles, %d obstacles, %s, %2d waves, moves %3d, time %3d s (needs about %.0f s)\n",
              id + 1, Count(board, ObjectType::Car),
              Count(board, ObjectType::Blocker) + Count(board, ObjectType::TrashBin),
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

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::string check;
  int count = 30;
  std::uint32_t seed = 2026;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    try {
      if (arg == "--out" && hasValue) {
        out = argv[++i];
      } else if (arg == "--check" && hasValue) {
        check = argv[++i];
      } else if (arg == "--count" && hasValue) {
        count = std::stoi(argv[++i]);
      } else if (arg == "--seed" && hasValue) {
        seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
      } else {
        std::cerr << kUsage;
        return arg == "--help" ? 0 : 2;
      }
    } catch (const std::exception&) {
      std::cerr << "tovan-levelgen: " << arg << " needs a whole number\n" << kUsage;
      return 2;
    }
  }
  if (!check.empty()) return Check(check);
  if (out.empty() || count < 2) {
    std::cerr << kUsage;
    return 2;
  }
  return Write(out, count, seed);
}
