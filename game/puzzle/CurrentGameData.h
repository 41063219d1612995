// CurrentGameData: a further game record kept as "CurrentGameData.json" in the persistent data folder.
#pragma once

#include <string>
#include <vector>

#include "common/grid/Point.h"
#include "platform/storage/JsonRecord.h"

namespace Mobrix {

class CurrentGameData {
 public:
  /// Cells of the player's characters; no puzzle code fills it.
  std::vector<tovan::Point> playerCharacters;

  /// When set, Save writes nothing.
  static bool& ignoreSave();

  static std::string FilePath();
  /// Logs "SaveCurrentGameData" and writes the record over the file, unless saving is ignored.
  void Save() const;
  /// The stored record when the file exists and reads, else `whenNew`; an unreadable file is set aside.
  static CurrentGameData Load(CurrentGameData whenNew);
  static void DeleteFile();
  void Validate() {}

  TOVAN_RECORD(CurrentGameData, playerCharacters)
};

}  // namespace Mobrix
