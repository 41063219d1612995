/*
 * Turns generated levels into the text of a level list, and level list files back into boards.
 * Writing goes from GeneratedLevel through ToJson to an ordered record, then through
 * LevelListText, which lays the text out by hand. Reading goes from ReadLevelList through
 * FromJson, where a bad value throws and the catch turns it into an error line; that level is left
 * out and the rest are still read. The two directions share only the member names, so a name
 * changed in one must change in the other.
 */
#include "tools/levelgen/LevelJson.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/storage/Files.h"
#include "platform/storage/JsonParse.h"
#include "platform/storage/JsonRecord.h"

namespace tovan::levelgen {
namespace {

using Json = nlohmann::ordered_json;

// The walker of a level walks route 1 (routes are numbered from 1; 0 is no route).
int RouteOf(const Piece& piece) { return piece.type == ObjectType::Human ? 1 : 0; }

// The type goes out as the enum's number and FromJson casts that number straight back, so
// renumbering ObjectType would change what existing lists mean.
Json Item(const Piece& piece) {
  return Json{{"type", static_cast<int>(piece.type)},
              {"key", piece.key},
              {"color", 0},
              {"position", Json{{"col", piece.col}, {"row", piece.row}}},
              {"direction", piece.direction},
              {"path", RouteOf(piece)}};
}

// Cell i of a route is (cols[i], rows[i]), so both lists must keep their order. The "parameter"
// block is the same for every route.
Json Path(const Route& route) {
  const Json parameter{{"col", 0},   {"row", 0},    {"enumType", 0}, {"enumValue", 0},
                       {"value", 0}, {"value2", 0}, {"value3", 0},   {"value4", 0}};
  return Json{{"parameter", parameter}, {"cols", route.cols}, {"rows", route.rows}};
}

/// `value` (member `name`) as an int; a fraction or a number outside the int range is refused, never converted.
int IntValue(const nlohmann::json& value, const char* name) {
  // A number written as 3.0 is refused too, because the parser stores it as a float. So are null
  // and strings.
  if (!value.is_number_integer()) throw std::invalid_argument(std::string("\"") + name + "\" is not a whole number");
  // The parser keeps non-negative integers as unsigned 64-bit and negative ones as signed, so each
  // is compared in its own type. 3000000000 stops here; get<int> alone would convert it without a
  // range check.
  const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                               : std::in_range<int>(value.get<std::int64_t>());
  if (!fits) throw std::invalid_argument(std::string("\"") + name + "\" does not fit in a 32-bit integer");
  return value.get<int>();
}

// Only an absent member takes the fallback. One that is present but null or of another kind
// throws.
int IntMember(const nlohmann::json& record, const char* name, int fallback) {
  const auto it = record.find(name);
  return it == record.end() ? fallback : IntValue(*it, name);
}

// An absent list reads as empty, while one bad element throws and so costs the whole level. The
// lengths of "cols" and "rows" are not compared here; WalkerSchedule walks the shorter of the two.
std::vector<int> IntListMember(const nlohmann::json& record, const char* name) {
  std::vector<int> values;
  const auto it = record.find(name);
  if (it == record.end()) return values;
  if (!it->is_array()) throw std::invalid_argument(std::string("\"") + name + "\" is not a list");
  for (const nlohmann::json& value : *it) values.push_back(IntValue(value, name));
  return values;
}

// One level's text: its members on their own lines, an item or a path per line.
void AppendLevel(std::ostringstream& out, const Json& level) {
  out << "    {\n";
  bool first = true;
  for (const auto& [name, value] : level.items()) {
    out << (first ? "" : ",\n") << "      \"" << name << "\": ";
    first = false;
    // An empty array takes the other branch and stays "[]" on the member's own line.
    if (value.is_array() && !value.empty()) {
      out << "[\n";
      for (std::size_t i = 0; i < value.size(); ++i) {
        // dump() without an indent gives a single line, so the lists nested in a path do not
        // spread over several.
        out << "        " << value[i].dump() << (i + 1 < value.size() ? ",\n" : "\n");
      }
      out << "      ]";
    } else {
      out << value.dump();
    }
  }
  // No newline follows the brace: the caller adds the comma or line end, as only it knows whether
  // another level comes.
  out << "\n    }";
}

}  // namespace

nlohmann::ordered_json ToJson(const GeneratedLevel& level) {
  // Starting from an explicit array makes a board without pieces come out as [], where a default
  // Json would be null.
  Json items = Json::array();
  for (const Piece& piece : level.board.pieces) items.push_back(Item(piece));
  Json paths = Json::array();
  for (const Route& route : level.board.routes) paths.push_back(Path(route));
  return Json{{"id", level.plan.id},
              {"globalScale", 1.0},
              {"time", level.time},
              {"moves", level.moves},
              {"difficulty", level.plan.difficulty},
              {"items", items},
              {"paths", paths},
              {"setting", level.plan.setting},
              {"snap", 0.2}};
}

// Members are stored as they are read, so after false the level may be half filled and must be
// dropped.
bool FromJson(const nlohmann::json& record, ReadLevel& level, std::string& error) {
  try {
    if (!record.is_object()) throw std::invalid_argument("a level is not an object");
    level.id = IntMember(record, "id", 0);
    level.time = IntMember(record, "time", 0);
    level.moves = IntMember(record, "moves", 0);
    const int setting = IntMember(record, "setting", 0);
    // The record holds no bounds, only the preset number, so an unknown preset cannot give a board
    // and is refused.
    const std::optional<Rect> bounds = RoadBounds(setting);
    if (!bounds) throw std::invalid_argument("no road preset " + std::to_string(setting));
    level.board = Board{*bounds, {}, {}};
    for (const nlohmann::json& item : record.value("items", nlohmann::json::array())) {
      const nlohmann::json position = item.value("position", nlohmann::json::object());
      level.board.pieces.push_back({static_cast<ObjectType>(IntMember(item, "type", 0)), IntMember(item, "key", 0),
                                    IntMember(position, "col", 0), IntMember(position, "row", 0),
                                    IntMember(item, "direction", 0)});
    }
    for (const nlohmann::json& path : record.value("paths", nlohmann::json::array())) {
      level.board.routes.push_back({IntListMember(path, "cols"), IntListMember(path, "rows")});
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

std::string LevelListText(const std::vector<GeneratedLevel>& levels, int startLoopRandomFrom) {
  Json list{{"startLoopRandomFrom", startLoopRandomFrom}, {"levels", Json::array()}};
  for (const GeneratedLevel& level : levels) list["levels"].push_back(ToJson(level));
  return LevelListText(list);
}

std::string LevelListText(const nlohmann::ordered_json& list) {
  std::ostringstream out;
  out << "{\n";
  bool first = true;
  for (const auto& [name, value] : list.items()) {
    out << (first ? "" : ",\n") << "  \"" << name << "\": ";
    first = false;
    if (name != "levels" || !value.is_array() || value.empty()) {
      out << value.dump();
      continue;
    }
    out << "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
      AppendLevel(out, value[i]);
      out << (i + 1 < value.size() ? ",\n" : "\n");
    }
    out << "  ]";
  }
  out << "\n}\n";
  return out.str();
}

std::vector<ReadLevel> ReadLevelList(const std::string& path, std::vector<std::string>& errors) {
  std::vector<ReadLevel> levels;
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) {
    errors.push_back(path + ": cannot be read");
    return levels;
  }
  nlohmann::json list;
  // The order matters: operator[] on a non-const object would add a null "levels", so contains()
  // comes first.
  if (!engine::ParseJson(*text, list) || !list.is_object() || !list.contains("levels") || !list["levels"].is_array()) {
    errors.push_back(path + ": not a level list (an object with a \"levels\" array)");
    return levels;
  }
  for (std::size_t i = 0; i < list["levels"].size(); ++i) {
    ReadLevel level;
    std::string error;
    if (FromJson(list["levels"][i], level, error)) {
      levels.push_back(std::move(level));
    } else {
      // The number is the position in the list, counted from 0, not the level's id, which may be
      // the very thing that could not be read.
      errors.push_back(path + ": level " + std::to_string(i) + ": " + error);
    }
  }
  return levels;
}

}  // namespace tovan::levelgen
