/*
 * Turns a command line into one operation on a level list file and an exit status. Run checks the
 * command and its argument count, reads the list into a LevelDatabase and hands it to a reporting
 * function, a board function or an edit; only an edit that changed something is written back. The
 * round trip takes its own path, since its files may be lists or single levels. Helpers that fail
 * write their own message to err, so their callers just return a status. Positions are 0-based
 * inside and counted from 1 in text.
 */
#include "tools/levels/LevelCommands.h"

#include <algorithm>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>

#include "TovanVersion.h"
#include "app/scene/BoardScene.h"
#include "app/scene/LevelCheck.h"
#include "game/puzzle/LevelDatabase.h"
#include "game/puzzle/LevelListEdits.h"
#include "platform/core/WholeNumber.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonParse.h"
#include "platform/storage/JsonRecord.h"
#include "tools/levelgen/LevelJson.h"
#include "tools/levels/HeadlessBoard.h"

namespace tovan::levels {

const char* const kUsage =
    "Usage: tovan-levels list LIST                     one line per level\n"
    "       tovan-levels validate LIST                 prove every level sound and clearable within its limits\n"
    "       tovan-levels add LIST LEVEL                append the level record in the file LEVEL\n"
    "       tovan-levels save LIST N LEVEL             replace level N, or append as the level after the last\n"
    "       tovan-levels remove LIST N                 remove level N\n"
    "       tovan-levels recolour LIST N CAR C         vehicle CAR (0-based among the vehicles) of level N shows "
    "colour C\n"
    "       tovan-levels rebuild LIST N                build level N on a board scene and list what stands there\n"
    "       tovan-levels capture LIST N OUT            build level N, capture the board back into the level file OUT\n"
    "       tovan-levels roundtrip FILE...             build and capture every level of each list or level file\n"
    "       tovan-levels --help | --version\n"
    "Levels are counted from 1, as the game counts them.\n";

namespace {

using levelgen::ObjectType;

// An empty result means that the reason is already in err, so callers add no message of their own.
std::optional<engine::Json> ReadJson(const std::string& path, std::ostream& err) {
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) {
    err << "tovan-levels: cannot read " << path << "\n";
    return std::nullopt;
  }
  engine::Json json;
  if (const engine::JsonReadResult parsed = engine::ParseJson(*text, json); !parsed) {
    err << "tovan-levels: " << path << " is not JSON: " << parsed.error() << "\n";
    return std::nullopt;
  }
  return json;
}

// The level list is a data asset, which stays where it is made; hence a unique_ptr rather than a value.
template <class Record>
std::unique_ptr<Record> ReadRecord(const std::string& path, std::ostream& err) {
  std::optional<engine::Json> json = ReadJson(path, err);
  if (!json) return nullptr;
  auto record = std::make_unique<Record>();
  // The text is valid JSON by now; a failure here means that it does not fit the record.
  if (const engine::JsonReadResult read = engine::FromJson(*record, *json); !read) {
    err << "tovan-levels: " << path << ": " << read.error() << "\n";
    return nullptr;
  }
  return record;
}

// Takes the whole database, since the file is replaced with the full list and not patched.
bool Write(const std::string& path, const Mobrix::LevelDatabase& database, std::ostream& err) {
  if (engine::Files::WriteAllText(path, levelgen::LevelListText(engine::ToJson(database)))) return true;
  err << "tovan-levels: cannot write " << path << "\n";
  return false;
}

std::optional<int> Number(const std::string& text) { return engine::ParseWholeNumber<int>(text); }

/// A level as people count it (the first is 1), as the 0-based position in the list; none for another text.
std::optional<int> LevelIndex(const std::string& text) {
  const std::optional<int> level = Number(text);
  // Only the lower end is checked here: "3" gives 2 and "0" gives none. The upper end is left to
  // each command, because save accepts one position more than the others.
  if (!level || *level < 1) return std::nullopt;
  return *level - 1;
}

/// "1 obstacle", "3 obstacles".
std::string Counted(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Adds one for each type in the list that a piece matches, so a type named twice would count its
// pieces twice.
int Count(const levelgen::Board& board, std::initializer_list<ObjectType> types) {
  int n = 0;
  for (const levelgen::Piece& piece : board.pieces) {
    for (ObjectType type : types) n += piece.type == type ? 1 : 0;
  }
  return n;
}

int List(const Mobrix::LevelDatabase& database, std::ostream& out) {
  for (std::size_t i = 0; i < database.levels.size(); ++i) {
    const Mobrix::Level& level = database.levels[i];
    // Counting goes through the generator's board, so the types compared are levelgen's and not
    // the game's own enum.
    const levelgen::Board board = BoardOf(level);
    out << "level " << i + 1 << ": id " << level.id << ", " << Counted(Count(board, {ObjectType::Car}), "vehicle")
        << ", " << Counted(Count(board, {ObjectType::Blocker, ObjectType::TrashBin}), "obstacle") << ", "
        << (Count(board, {ObjectType::Human}) > 0 ? "walker" : "no walker") << ", time " << level.time << ", moves "
        << level.moves << ", road " << level.setting << "\n";
  }
  out << database.levels.size() << " levels\n";
  return 0;
}

// Checks in stages: first that the level has items and a known road, then the board's soundness,
// then whether it can be cleared. The status is 1 as soon as one level has a problem.
int Validate(const Mobrix::LevelDatabase& database, std::ostream& out, std::ostream& err) {
  int invalid = 0;
  for (std::size_t i = 0; i < database.levels.size(); ++i) {
    const Mobrix::Level& level = database.levels[i];
    std::vector<std::string> problems;
    if (level.IsNotValid()) problems.push_back("it has no items");
    if (!levelgen::RoadBounds(level.setting)) problems.push_back("there is no road " + std::to_string(level.setting));
    const levelgen::Board board = BoardOf(level);
    // The proofs need a real road: for an unknown one BoardOf falls back to an empty rectangle,
    // and the results would mean nothing.
    if (problems.empty()) {
      problems = levelgen::Problems(board);
      // What the generator's board leaves out (colours, routes, directions) the game's own check holds.
      if (std::string problem = Mobrix::LevelCheck::WhyNotPlayable(level); problems.empty() && !problem.empty())
        problems.push_back(std::move(problem));
      // Solved even when problems were found just above, so one level can be told both a soundness
      // problem and a clearing problem. The limits are tested only once every vehicle can leave.
      const levelgen::Solution solution = levelgen::Solve(board);
      if (!solution.Solved()) {
        problems.push_back(std::to_string(solution.stuck.size()) + " of its vehicles can never leave");
      } else if (!levelgen::WithinLimits(board, solution, level.time, level.moves)) {
        problems.push_back("it cannot be cleared within its limits");
      }
    }
    for (const std::string& problem : problems) err << "level " << i + 1 << ": " << problem << "\n";
    // Counts levels, not problems: a level with three problems writes three lines but adds 1.
    invalid += problems.empty() ? 0 : 1;
  }
  out << database.levels.size() << " levels, " << invalid << " invalid\n";
  return invalid == 0 ? 0 : 1;
}

// Serves as the comparison key of RoundTrip as well as for display: two items are the same exactly
// when these texts match. A field left out here is not compared. Key 12, colour 3, column 4, row
// 7, direction 1 and route 0 read "12 colour 3 at 4/7 facing 1 route 0" after the type name.
std::string ItemText(const Mobrix::ObjectDescriptor& item) {
  return engine::EnumName(item.type) + " " + std::to_string(item.key) + " colour " + std::to_string(item.color) +
         " at " + std::to_string(item.position.col) + "/" + std::to_string(item.position.row) + " facing " +
         std::to_string(item.direction) + " route " + std::to_string(item.path);
}

// Sorting removes the order of the items and is what std::set_difference requires of its inputs.
// Duplicates stay, so the number of equal items still matters.
std::vector<std::string> SortedTexts(const std::vector<Mobrix::ObjectDescriptor>& items) {
  std::vector<std::string> texts;
  for (const Mobrix::ObjectDescriptor& item : items) texts.push_back(ItemText(item));
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Builds level `index` of `database` on a fresh board; none, with the reason told, when it cannot be built.
std::unique_ptr<HeadlessBoard> Built(const Mobrix::LevelDatabase& database, int index, std::ostream& err) {
  // The index may come from any number typed by the user, so it is checked before it reaches the
  // vector.
  if (index < 0 || index >= static_cast<int>(database.levels.size())) {
    err << "tovan-levels: there is no level " << index + 1 << "\n";
    return nullptr;
  }
  auto board = std::make_unique<HeadlessBoard>();
  std::string error;
  if (!board->Rebuild(database.levels[static_cast<std::size_t>(index)], error)) {
    err << "tovan-levels: level " << index + 1 << ": " << error << "\n";
    return nullptr;
  }
  return board;
}

// Prints the descriptor beside the actual transform, so a view standing elsewhere than its data
// says can be seen. The height is not printed.
int Rebuild(HeadlessBoard& board, std::ostream& out) {
  const std::vector<Mobrix::ObjectView*> objects = board.Objects();
  // Applies to the floating-point values: a turn of 90 prints as 90.00. The setting stays on the
  // stream after the return.
  out << std::fixed << std::setprecision(2);
  for (const Mobrix::ObjectView* view : objects) {
    const engine::Vector3 position = view->transform()->position();
    out << view->name() << ": " << ItemText(view->descriptor) << ", standing at (" << position.x << ", " << position.z
        << ") turned " << view->transform()->eulerAngles().y << "\n";
  }
  out << objects.size() << " objects\n";
  return 0;
}

// Writes the level file even when the board came back different, so the result can be inspected;
// the differences go to err and make the status 1.
int Capture(HeadlessBoard& board, const Mobrix::Level& level, const std::string& path, std::ostream& out,
            std::ostream& err) {
  // Must run before the write: it is the round trip that fills tempLevel with the captured board.
  const std::vector<std::string> differences = RoundTrip(board, level);
  if (!engine::Files::WriteAllText(path, engine::ToJson(board.Generator().tempLevel).dump(2) + "\n")) {
    err << "tovan-levels: cannot write " << path << "\n";
    return 1;
  }
  for (const std::string& line : differences) err << line << "\n";
  out << path << ": " << board.Generator().tempLevel.items.size() << " items, "
      << (differences.empty() ? "the board as the level describes it" : "not the board the level describes") << "\n";
  return differences.empty() ? 0 : 1;
}

// Every level of each file, a level list or a single level, built and captured back.
int RoundTrips(std::span<const std::string> files, std::ostream& out, std::ostream& err) {
  // One board serves all files; RoundTrip rebuilds it for each level.
  HeadlessBoard board;
  int levels = 0;
  int differing = 0;
  for (const std::string& path : files) {
    const std::optional<engine::Json> json = ReadJson(path, err);
    // A file that cannot be read ends the run at once, without the summary line and without trying
    // the files after it.
    if (!json) return 1;
    Mobrix::LevelDatabase database;
    // An object with a "levels" member is read as a list, and everything else as a single level.
    const bool isList = json->is_object() && json->contains("levels");
    Mobrix::Level single;
    const engine::JsonReadResult read = isList ? engine::FromJson(database, *json) : engine::FromJson(single, *json);
    if (!read) {
      err << "tovan-levels: " << path << ": " << read.error() << "\n";
      return 1;
    }
    // A single level becomes a list of one, so the loop below handles both kinds and reports it as
    // level 1.
    if (!isList) database.levels.push_back(std::move(single));
    for (std::size_t i = 0; i < database.levels.size(); ++i) {
      const std::vector<std::string> differences = RoundTrip(board, database.levels[i]);
      for (const std::string& line : differences) err << path << ": level " << i + 1 << ": " << line << "\n";
      ++levels;
      differing += differences.empty() ? 0 : 1;
    }
  }
  out << levels << " levels, " << differing << " not captured as built\n";
  return differing == 0 ? 0 : 1;
}

}  // namespace

// Compares both ways as sorted texts. Built A, A, B against captured A, B, C gives A as lost and C
// as gained. An item that changed, say from colour 3 to 5, therefore gives two lines: the old text
// not captured and the new one not in the level.
std::vector<std::string> RoundTrip(HeadlessBoard& board, const Mobrix::Level& level) {
  std::string error;
  // A refused level comes back as one line with the reason, so callers count it as a difference
  // without a separate error path.
  if (!board.Rebuild(level, error)) return {error};
  const std::vector<std::string> built = SortedTexts(level.items);
  const std::vector<std::string> captured = SortedTexts(board.Capture().items);
  std::vector<std::string> differences;
  std::vector<std::string> lost;
  std::set_difference(built.begin(), built.end(), captured.begin(), captured.end(), std::back_inserter(lost));
  for (const std::string& item : lost) differences.push_back("built " + item + ", not captured");
  std::vector<std::string> gained;
  std::set_difference(captured.begin(), captured.end(), built.begin(), built.end(), std::back_inserter(gained));
  for (const std::string& item : gained) differences.push_back("captured " + item + ", not in the level");
  return differences;
}

// An item's colour and route index are not carried over, so nothing proved on this board speaks
// for them.
levelgen::Board BoardOf(const Mobrix::Level& level) {
  levelgen::Board board;
  board.bounds = levelgen::RoadBounds(level.setting).value_or(levelgen::Rect{});
  for (const Mobrix::ObjectDescriptor& item : level.items) {
    // The type is converted by number, so both enums must give the same number to the same kind of
    // item.
    board.pieces.push_back({static_cast<ObjectType>(static_cast<int>(item.type)), item.key, item.position.col,
                            item.position.row, item.direction});
  }
  for (const tovan::ArrayPoint& path : level.paths) board.routes.push_back({path.cols, path.rows});
  return board;
}

// Usage mistakes give 2 before anything is written, and failures in the files or the levels give
// 1.
int Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
  const std::size_t count = arguments.size();
  const std::string command = count > 0 ? arguments[0] : "";
  // The counts include the command word: "save LIST N LEVEL" is 4. Passing this test is what makes
  // the later accesses to arguments[1] to arguments[4] valid, so a new command needs its exact
  // count here.
  const bool known = (command == "list" && count == 2) || (command == "validate" && count == 2) ||
                     (command == "add" && count == 3) || (command == "save" && count == 4) ||
                     (command == "remove" && count == 3) || (command == "recolour" && count == 5) ||
                     (command == "rebuild" && count == 3) || (command == "capture" && count == 4) ||
                     (command == "roundtrip" && count >= 2);
  if (command == "--version") {
    out << "tovan-levels " << kTovanVersion << "\n";
    return 0;
  }
  // An empty command line also lands here, as the empty command: usage to err and status 2.
  if (!known) {
    const bool help = command == "--help" || command == "-h";
    (help ? out : err) << kUsage;
    return help ? 0 : 2;
  }
  // Branches off before the list is read, because its arguments are all files to check and none is
  // a list to edit.
  if (command == "roundtrip") return RoundTrips(arguments.subspan(1), out, err);
  const std::string& path = arguments[1];
  std::unique_ptr<Mobrix::LevelDatabase> database = ReadRecord<Mobrix::LevelDatabase>(path, err);
  if (!database) return 1;
  if (command == "list") return List(*database, out);
  if (command == "validate") return Validate(*database, out, err);

  // For add the position is one past the last, so it shares the save branch: with 4 levels, add
  // uses index 4, just as "save LIST 5" does.
  const std::optional<int> index =
      command == "add" ? std::optional<int>(static_cast<int>(database->levels.size())) : LevelIndex(arguments[2]);
  if (!index) {
    err << "tovan-levels: the level must be a whole number from 1, not " << arguments[2] << "\n" << kUsage;
    return 2;
  }
  // These commands return from inside the block, so the list file is never rewritten by them.
  if (command == "rebuild" || command == "capture") {
    std::unique_ptr<HeadlessBoard> board = Built(*database, *index, err);
    if (!board) return 1;
    if (command == "rebuild") return Rebuild(*board, out);
    return Capture(*board, database->levels[static_cast<std::size_t>(*index)], arguments[3], out, err);
  }
  bool changed = false;
  if (command == "recolour") {
    const std::optional<int> car = Number(arguments[3]);
    const std::optional<int> color = Number(arguments[4]);
    // The colour must index the palette: with 8 colours, 0 to 7 pass. The vehicle number is only
    // parsed here and its range is left to ChangeColor.
    if (!car || !color || *color < 0 || static_cast<std::size_t>(*color) >= Mobrix::BoardScene::kVehicleColors.size()) {
      err << "tovan-levels: the vehicle and the colour must be whole numbers, the colour from 0 to "
          << Mobrix::BoardScene::kVehicleColors.size() - 1 << "\n"
          << kUsage;
      return 2;
    }
    if (*index >= static_cast<int>(database->levels.size())) {
      err << "tovan-levels: there is no level " << *index + 1 << "\n";
      return 1;
    }
    changed = Mobrix::ChangeColor(database->levels[static_cast<std::size_t>(*index)], *car, *color);
  } else if (command == "remove") {
    if (*index >= static_cast<int>(database->levels.size())) {
      err << "tovan-levels: there is no level " << *index + 1 << "\n";
      return 1;
    }
    changed = Mobrix::RemoveLevel(*database, *index);
  } else {
    // Unlike remove and recolour, an index equal to the size is allowed and appends. With 4
    // levels, level 5 (index 4) passes and level 6 (index 5) is refused, so no gap can arise.
    if (*index > static_cast<int>(database->levels.size())) {
      err << "tovan-levels: there is no level " << *index + 1 << " (level " << database->levels.size() + 1
          << " appends)\n";
      return 1;
    }
    // The level file is the last argument of both commands, the third for add and the fourth for
    // save.
    std::unique_ptr<Mobrix::Level> level = ReadRecord<Mobrix::Level>(arguments[count - 1], err);
    if (!level) return 1;
    // Tested before the list is touched, so a refused level leaves the file as it was. Whether the
    // level can be cleared within its limits is proved by validate, not here.
    if (const std::string problem = Mobrix::LevelCheck::WhyNotPlayable(*level); !problem.empty()) {
      err << "tovan-levels: " << arguments[count - 1] << " cannot be played: " << problem << "\n";
      return 1;
    }
    changed = Mobrix::SaveLevel(*database, *level, *index);
  }
  // The short circuit matters: an edit that reports no change gives status 1 without rewriting the
  // file.
  if (!changed || !Write(path, *database, err)) return 1;
  out << path << ": " << database->levels.size() << " levels\n";
  return 0;
}

}  // namespace tovan::levels
