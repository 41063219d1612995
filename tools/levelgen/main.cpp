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
    "Usage: tovan-levelgen --out FILE [--count N] [--seed S]   write a level list of N levels (default 100)\n"
    "       tovan-levelgen --check FILE                         prove every level of a list clearable, print its\n"
    "                                                           difficulty table and hold every fifth level harder\n"
    "                                                           than the four before it\n"
    "       tovan-levelgen --help | --version\n";

int Count(const Board& board, ObjectType type) {
  int n = 0;
  for (const Piece& piece : board.pieces) n += piece.type == type ? 1 : 0;
  return n;
}

// The widths in PrintRow's format follow these column names ("vehicles" is 8 wide, hence %8d), so
// a column renamed, added or moved here needs the same change there.
void PrintHeader() {
  std::printf(
      "level vehicles obstacles walker waves free spare s/vehicle crossings hits-at-once first-hits  score"
      "  moves time needs\n");
}

// A limit's figure, or "-" where the level has none.
std::string Limit(bool has, double value, const char* format) {
  // The value is passed as a double whatever the limit's own type, so the format must hold one
  // floating-point conversion such as "%.0f". snprintf cuts a longer figure to the buffer.
  if (!has) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Ids count from 0 and the table from 1, so id 4 is printed as level 5, while the messages in
// Check name the raw id. The last column is the solver's estimated seconds, to be read against the
// time limit beside it.
void PrintRow(int id, const Board& board, const Solution& solution, const Difficulty& d, int time, int moves) {
  std::printf("%5d %8d %9d %6s %5d %4d %5s %9s %9d %12d %10s %6.1f %6s %4s %5.0f\n", id + 1, d.vehicles,
              Count(board, ObjectType::Blocker) + Count(board, ObjectType::TrashBin),
              Count(board, ObjectType::Human) > 0 ? "yes" : "no", d.waves, d.freeAtStart,
              Limit(d.spareMoves >= 0, d.spareMoves, "%.0f").c_str(),
              Limit(d.secondsPerVehicle > 0, static_cast<double>(d.secondsPerVehicle), "%.1f").c_str(), d.crossings,
              d.hitsAtOnce, d.firstMoveHits ? "yes" : "no", static_cast<double>(d.score),
              Limit(moves > 0, moves, "%.0f").c_str(), Limit(time > 0, time, "%.0f").c_str(),
              static_cast<double>(EstimateSeconds(board, solution)));
}

// The share of levels from the sixth on whose first hinted move crashes into the walker when made at once.
void PrintSummary(const std::vector<Difficulty>& measured, std::size_t problems) {
  int trapped = 0;
  // Index 5 is the sixth level. With five levels or fewer the loop does not run and the count
  // below stays 0, so the line reads "0 of the 0"; a list of 100 gives 95.
  for (std::size_t i = 5; i < measured.size(); ++i) trapped += measured[i].firstMoveHits ? 1 : 0;
  const int from6 = measured.size() > 5 ? static_cast<int>(measured.size()) - 5 : 0;
  std::printf(
      "%zu levels, %zu problems; the first move crashes into the walker if made at once in %d of the %d "
      "levels from 6 on\n",
      measured.size(), problems, trapped, from6);
}

// Solves each board anew, so the verdict rests on the board and limits in the file, not on how the
// list was made. A failed level does not end the run: problems gather in one list, and a single
// one makes the exit code 1.
int Check(const std::string& path) {
  std::vector<std::string> errors;
  const std::vector<ReadLevel> levels = ReadLevelList(path, errors);
  std::vector<Difficulty> measured;
  std::vector<float> scores;
  PrintHeader();
  for (const ReadLevel& level : levels) {
    const Solution solution = Solve(level.board);
    const std::string name = "level id " + std::to_string(level.id);
    for (const std::string& problem : Problems(level.board)) errors.push_back(name + ": " + problem);
    if (!WithinLimits(level.board, solution, level.time, level.moves))
      errors.push_back(name + " cannot be cleared within its limits");
    measured.push_back(Measure(level.board, solution, level.time, level.moves));
    scores.push_back(measured.back().score);
    PrintRow(level.id, level.board, solution, measured.back(), level.time, level.moves);
  }
  // The every-fifth rule compares levels with those before them, so it can run only once the
  // scores are complete and in list order.
  for (const std::string& rule : RuleBreaks(scores)) errors.push_back(rule);
  for (const std::string& error : errors) std::fprintf(stderr, "tovan-levelgen: %s\n", error.c_str());
  PrintSummary(measured, errors.size());
  return errors.empty() ? 0 : 1;
}

// The table is printed even when generation fails, so the levels can still be looked at before
// another seed is tried.
int Write(const std::string& path, int count, std::uint32_t seed) {
  std::vector<std::string> errors;
  const std::vector<GeneratedLevel> levels = GenerateList(count, seed, errors);
  std::vector<Difficulty> measured;
  PrintHeader();
  for (const GeneratedLevel& level : levels) {
    PrintRow(level.plan.id, level.board, level.solution, level.difficulty, level.time, level.moves);
    measured.push_back(level.difficulty);
  }
  PrintSummary(measured, errors.size());
  // This return must come before the file is opened: opening truncates, and a failed run would
  // otherwise wipe an existing list.
  if (!errors.empty()) {
    for (const std::string& error : errors) std::fprintf(stderr, "tovan-levelgen: %s\n", error.c_str());
    std::fprintf(stderr, "tovan-levelgen: nothing written; try another --seed\n");
    return 1;
  }
  std::ofstream out(path, std::ios::trunc);
  out << LevelListText(levels, 5);
  // The stream buffers, so a full disk may show only at the flush. A failed open or write leaves
  // the stream in a failed state as well, so this one test covers all three.
  if (!out.flush()) {
    std::fprintf(stderr, "tovan-levelgen: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("wrote %d levels to %s\n", count, path.c_str());
  return 0;
}

// Returns the exit code for a usage mistake, 2, so that main can return the call directly; 1 is
// kept for a list that fails its checks or cannot be written.
int NeedsNumber(std::string_view option, std::string_view given) {
  std::cerr << "tovan-levelgen: " << option << " needs a whole number of 0 or more, not " << given << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::string check;
  int count = 100;
  std::uint32_t seed = 2026;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option given last without its value matches none of the value branches and ends in the
    // usage text with exit code 2.
    const bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--check" && hasValue) {
      check = argv[++i];
    } else if (arg == "--count" && hasValue) {
      const std::optional<int> read = engine::ParseWholeNumber<int>(argv[++i]);
      // By now i has moved on to the value, while arg still names the option, so the message shows
      // both.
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
      // Help that was asked for goes to standard output and counts as success; an unknown argument
      // prints the same text to standard error and fails.
      const bool help = arg == "--help" || arg == "-h";
      (help ? std::cout : std::cerr) << kUsage;
      return help ? 0 : 2;
    }
  }
  // --check wins when --out is given too, and --count and --seed then have no effect.
  if (!check.empty()) return Check(check);
  // PlanFor needs a count of at least 2, so --count 1 parses as a number but is turned away here.
  if (out.empty() || count < 2) {
    std::cerr << kUsage;
    return 2;
  }
  return Write(out, count, seed);
}
