#include "tools/levels/LevelCommands.h"

#include <memory>
#include <optional>
#include <ostream>

#include "game/puzzle/LevelDatabase.h"
#include "game/puzzle/LevelListEdits.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "tools/levelgen/LevelJson.h"

namespace tovan::levels {

const char* const kUsage =
    "Usage: tovan-levels list LIST                     one line per level\n"
    "       tovan-levels validate LIST                 prove every level sound and clearable within its limits\n"
    "       tovan-levels add LIST LEVEL                append the level record in the file LEVEL\n"
    "       tovan-levels save LIST INDEX LEVEL         replace level INDEX (0-based), or append at the list's size\n"
    "       tovan-levels remove LIST INDEX             remove level INDEX\n"
    "       tovan-levels recolour LIST INDEX CAR C     vehicle CAR of level INDEX (both 0-based) shows colour C\n";

namespace {

using levelgen::ObjectType;

std::optional<engine::Json> ReadJson(const std::string& path, std::ostream& err) {
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) {
    err << "tovan-levels: cannot read " << path << "\n";
    return std::nullopt;
  }
  engine::Json json = engine::Json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    err << "tovan-levels: " << path << " is not JSON\n";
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
  if (const engine::JsonReadResult read = engine::FromJson(*record, *json); !read) {
    err << "tovan-levels: " << path << ": " << read.error() << "\n";
    return nullptr;
  }
  return record;
}

bool Write(const std::string& path, const Mobrix::LevelDatabase& database, std::ostream& err) {
  if (engine::Files::WriteAllText(path, levelgen::LevelListText(engine::ToJson(database)))) return true;
  err << "tovan-levels: cannot write " << path << "\n";
  return false;
}

std::optional<int> Index(const std::string& text) {
  try {
    std::size_t used = 0;
    const int index = std::stoi(text, &used);
    if (used == text.size()) return index;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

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
    const levelgen::Board board = BoardOf(level);
    out << i << ": id " << level.id << ", " << Count(board, {ObjectType::Car}) << " vehicles, "
        << Count(board, {ObjectType::Blocker, ObjectType::TrashBin}) << " obstacles, "
        << (Count(board, {ObjectType::Human}) > 0 ? "walker" : "no walker") << ", time " << level.time << ", moves "
        << level.moves << ", road " << level.setting << "\n";
  }
  out << database.levels.size() << " levels\n";
  return 0;
}

int Validate(const Mobrix::LevelDatabase& database, std::ostream& out, std::ostream& err) {
  int invalid = 0;
  for (std::size_t i = 0; i < database.levels.size(); ++i) {
    const Mobrix::Level& level = database.levels[i];
    std::vector<std::string> problems;
    if (level.IsNotValid()) problems.push_back("it has no items");
    if (!levelgen::RoadBounds(level.setting)) problems.push_back("there is no road " + std::to_string(level.setting));
    const levelgen::Board board = BoardOf(level);
    if (problems.empty()) {
      problems = levelgen::Problems(board);
      const levelgen::Solution solution = levelgen::Solve(board);
      if (!solution.Solved()) {
        problems.push_back(std::to_string(solution.stuck.size()) + " of its vehicles can never leave");
      } else if (!levelgen::WithinLimits(board, solution, level.time, level.moves)) {
        problems.push_back("it cannot be cleared within its limits");
      }
    }
    for (const std::string& problem : problems) err << "level " << i << ": " << problem << "\n";
    invalid += problems.empty() ? 0 : 1;
  }
  out << database.levels.size() << " levels, " << invalid << " invalid\n";
  return invalid == 0 ? 0 : 1;
}

}  // namespace

levelgen::Board BoardOf(const Mobrix::Level& level) {
  levelgen::Board board;
  board.bounds = levelgen::RoadBounds(level.setting).value_or(levelgen::Rect{});
  for (const Mobrix::ObjectDescriptor& item : level.items) {
    board.pieces.push_back({static_cast<ObjectType>(static_cast<int>(item.type)), item.key, item.position.col,
                            item.position.row, item.direction});
  }
  for (const tovan::ArrayPoint& path : level.paths) board.routes.push_back({path.cols, path.rows});
  return board;
}

int Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
  const std::size_t count = arguments.size();
  const std::string command = count > 0 ? arguments[0] : "";
  const bool known = (command == "list" && count == 2) || (command == "validate" && count == 2) ||
                     (command == "add" && count == 3) || (command == "save" && count == 4) ||
                     (command == "remove" && count == 3) || (command == "recolour" && count == 5);
  if (!known) {
    (command == "--help" ? out : err) << kUsage;
    return command == "--help" ? 0 : 2;
  }
  const std::string& path = arguments[1];
  std::unique_ptr<Mobrix::LevelDatabase> database = ReadRecord<Mobrix::LevelDatabase>(path, err);
  if (!database) return 1;
  if (command == "list") return List(*database, out);
  if (command == "validate") return Validate(*database, out, err);

  const std::optional<int> index =
      command == "add" ? std::optional<int>(static_cast<int>(database->levels.size())) : Index(arguments[2]);
  if (!index) {
    err << "tovan-levels: the index must be a whole number, not " << arguments[2] << "\n" << kUsage;
    return 2;
  }
  bool changed = false;
  if (command == "recolour") {
    const std::optional<int> car = Index(arguments[3]);
    const std::optional<int> color = Index(arguments[4]);
    if (!car || !color || *color < 0) {
      err << "tovan-levels: the vehicle and the colour must be whole numbers, the colour 0 or more\n" << kUsage;
      return 2;
    }
    if (*index < 0 || *index >= static_cast<int>(database->levels.size())) {
      err << "tovan-levels: there is no level " << *index << "\n";
      return 1;
    }
    changed = Mobrix::ChangeColor(database->levels[static_cast<std::size_t>(*index)], *car, *color);
  } else if (command == "remove") {
    changed = Mobrix::RemoveLevel(*database, *index);
  } else {
    std::unique_ptr<Mobrix::Level> level = ReadRecord<Mobrix::Level>(arguments[count - 1], err);
    if (!level) return 1;
    changed = Mobrix::SaveLevel(*database, *level, *index);
  }
  if (!changed || !Write(path, *database, err)) return 1;
  out << path << ": " << database->levels.size() << " levels\n";
  return 0;
}

}  // namespace tovan::levels
