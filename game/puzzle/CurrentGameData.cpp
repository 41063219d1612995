/*
 * Keeps the record as one JSON file, read and written whole. Load falls back to the caller's
 * `whenNew` when there is nothing usable, and Save replaces the file's text. The process-wide
 * ignoreSave flag stops Save alone; Load and DeleteFile still work while it is set.
 */
#include "game/puzzle/CurrentGameData.h"

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Statics.h"
#include "platform/storage/Files.h"

namespace Mobrix {

bool& CurrentGameData::ignoreSave() {
  static bool ignore = false;
  // Also a static, so the reset is registered once, on the first call.
  static engine::StaticReset reset([] { ignore = false; });
  return ignore;
}

std::string CurrentGameData::FilePath() { return engine::Application::persistentDataPath() + "/CurrentGameData.json"; }

void CurrentGameData::Save() const {
  if (ignoreSave()) return;
  engine::Debug::Log("SaveCurrentGameData");
  engine::Files::WriteAllText(FilePath(), engine::ToJsonText(*this), engine::Files::Sync::No);
}

CurrentGameData CurrentGameData::Load(CurrentGameData whenNew) {
  const std::optional<std::string> text = engine::Files::ReadAllText(FilePath());
  if (!text) return whenNew;
  if (std::optional<CurrentGameData> stored = engine::TryParse<CurrentGameData>(*text)) return *stored;
  // Set aside before the default is returned, so that the next Save does not simply write over the
  // unreadable data.
  engine::Files::SetAside(FilePath(), "unreadable CurrentGameData");
  return whenNew;
}

void CurrentGameData::DeleteFile() { engine::Files::Delete(FilePath()); }

}  // namespace Mobrix
