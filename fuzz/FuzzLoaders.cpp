// FuzzLoaders: each entry writes the bytes where the game would find them (a file in the data folder, a
// preference) or hands them to the text reader, then loads them through the game's own code.
#include "fuzz/FuzzLoaders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/scene/GameScene.h"
#include "app/scene/LevelCheck.h"
#include "common/extensions/ValueExtensions.h"
#include "economy/quests/CurrentEventDayPlayerData.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/GameSaveController.h"
#include "game/framework/RemoteLevelDatabase.h"
#include "game/puzzle/CurrentGameData.h"
#include "game/puzzle/Level.h"
#include "kernel/data/JournalSlots.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/RecordFile.h"
#include "kernel/remote/ByLevelCollection.h"
#include "kernel/settings/PlayerPrefRemote.h"
#include "model/TovanSerializationExtensions.h"
#include "model/TovanSerializationExtensions2.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/render/TextureRequest.h"
#include "platform/sdk/Store.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/purchases/ReceiptVerifier.h"

namespace tovan::fuzz {
namespace {

namespace fs = std::filesystem;

/// The bytes as the file `name` in the data folder, replaced at every load; a file set aside is removed again so
/// that runs of millions of inputs do not fill the folder. Never synced: a scratch file has no power cut to
/// survive, and a sync per input waits on every other writer of the disk (seconds on a busy machine).
std::string WriteDataFile(const char* name, std::string_view bytes) {
  const std::string path = RecordFile::PathOf(name);
  std::error_code error;
  fs::remove(path + ".corrupt", error);
  engine::Files::WriteAllText(path, bytes, engine::Files::Sync::No);
  return path;
}

template <class T>
void LoadRecordFile(std::string_view bytes) {
  (void)RecordFile::Read<T>(WriteDataFile(T::kFileName, bytes));
}

template <class T>
void LoadValidatedRecordFile(std::string_view bytes) {
  if (std::optional<T> record = RecordFile::Read<T>(WriteDataFile(T::kFileName, bytes))) record->Validate();
}

template <class T>
void LoadPreferenceRecord(const char* key, std::string_view bytes) {
  engine::PlayerPrefs::SetString(key, std::string(bytes));
  (void)detail::ReadPreferenceRecord<T>(key);
}

template <class T>
void LoadText(std::string_view bytes) {
  (void)engine::TryParse<T>(bytes);
}

template <class Kind>
void ParseRemote(std::string_view bytes) {
  (void)Kind::Parse("fuzz", std::string(bytes));
}

void LoadPreferences(std::string_view bytes) {
  // The bytes as a key and as a value: keys may come from data and are always bound as parameters.
  const std::string text(bytes);
  engine::PlayerPrefs::SetString(text, text);
  (void)engine::PlayerPrefs::GetInt(text);
  (void)engine::PlayerPrefs::GetFloat(text);
  (void)engine::PlayerPrefs::GetString(text);
  engine::PlayerPrefs::DeleteKey(text);
  ParseRemote<detail::RemoteIntKind>(bytes);
  ParseRemote<detail::RemoteFloatKind>(bytes);
  ParseRemote<detail::RemoteBoolKind>(bytes);
}

void LoadTextForms(std::string_view bytes) {
  (void)TovanSerializationExtensions2::ListProductFromString(bytes);
  (void)TovanSerializationExtensions::ListIntFromString(bytes);
  (void)TovanExtensions::GetNumberFromString(bytes);
}

template <auto Load>
void LoadAsset(std::string_view bytes) {
  (void)Load(WriteDataFile("asset.json", bytes));
}

void LoadRemoteLevels(std::string_view bytes) {
  // As a kept remote text is read at start: each level held to the board's own check.
  engine::PlayerPrefs::SetString(RemoteLevelDatabase<Mobrix::Level>::RemoteKey(), std::string(bytes));
  RemoteLevelDatabase<Mobrix::Level> levels(
      [](const Mobrix::Level& level) { return Mobrix::LevelCheck::WhyNotPlayable(level); });
  levels.ResolveDatabase();
}

void LoadSimulatedStore(std::string_view bytes) {
  sdk::Store::Reset();
  WriteDataFile(sdk::Store::kFileName, bytes);
  (void)sdk::Store::Unfinished();
}

void LoadJournal(std::string_view bytes) {
  // A start completes a folder's journal once: each input gets a folder of its own, the two taken in turn.
  static int run = 0;
  const std::string prepared = engine::Application::persistentDataPath();
  const std::string folder = prepared + "/journal-" + std::to_string(run++ % 2);
  std::error_code error;
  fs::remove_all(folder, error);
  fs::create_directories(folder, error);
  engine::Application::SetPersistentDataPath(folder);
  engine::Files::WriteAllText(RecordFile::PathOf(JournalSlots::kFileNames[0]), bytes, engine::Files::Sync::No);
  (void)ReactivePlayerData::Load();
  engine::Application::SetPersistentDataPath(prepared);
}

void LoadLevelList(std::string_view bytes) {
  Mobrix::LevelDatabase levels;
  Mobrix::GameScene::LoadLevels(WriteDataFile("LevelDatabase.json", bytes), levels);
}

const Target kTargets[] = {
    {"player_record",
     [](std::string_view bytes) {
       // As the game loads it: each field a stored number cannot fill given its fallback, then validated.
       WriteDataFile(ReactivePlayerData::kFileName, bytes);
       (void)ReactivePlayerData::Load();
     }},
    {"daily_record", &LoadValidatedRecordFile<ReactivePlayerDailyData>},
    {"progress_journal", &LoadJournal},
    {"weekly_record", &LoadValidatedRecordFile<ReactivePlayerWeeklyData>},
    {"event_day_record", &LoadRecordFile<CurrentEventDayPlayerData>},
    {"game_data", &LoadText<Mobrix::CurrentGameData>},
    {"game_save",
     [](std::string_view bytes) { LoadPreferenceRecord<GameSave<Mobrix::BoardState>>(detail::kGameSaveKey, bytes); }},
    {"level_save", [](std::string_view bytes) { LoadPreferenceRecord<Mobrix::Level>(detail::kLevelSaveKey, bytes); }},
    {"level_list", &LoadLevelList},
    {"game_setting", &LoadAsset<&Mobrix::GameScene::LoadGameSetting>},
    {"current_game_setting", &LoadAsset<&Mobrix::GameScene::LoadCurrentGameSetting>},
    {"shop", &LoadAsset<&Mobrix::GameScene::LoadShop>},
    {"remote_defaults", &LoadAsset<&Mobrix::GameScene::LoadRemoteDefaults>},
    {"sdk_defaults", &LoadAsset<&Mobrix::GameScene::LoadSdkDefaults>},
    {"remote_levels", &LoadRemoteLevels},
    {"simulated_store", &LoadSimulatedStore},
    {"remote_tables",
     [](std::string_view bytes) {
       LoadText<IntByLevelCollection>(bytes);
       LoadText<StringByLevelCollection>(bytes);
     }},
    {"text_forms", &LoadTextForms},
    {"preferences", &LoadPreferences},
    {"store_receipt",
     [](std::string_view bytes) {
       (void)ReceiptVerifier::Problem(bytes, "tovan.noads", "SIM-1", sdk::Store::TestPublicKey());
     }},
    {"picture_file",
     [](std::string_view bytes) {
       // As a picture request reads it from a local path.
       (void)engine::TextureRequest::Get(WriteDataFile("picture.bmp", bytes));
     }},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
  for (const Target& target : kTargets) {
    if (name == target.name) return &target;
  }
  return nullptr;
}

void Prepare() {
  engine::Debug::SetConsoleEnabled(false);
  std::error_code error;
  // In memory where the system offers it: the code under test syncs too (the preferences' checkpoints), and on a
  // busy disk one sync can outlast the fuzzer's timeout.
  const fs::path memory("/dev/shm");
  const fs::path root = fs::is_directory(memory, error) ? memory : fs::temp_directory_path(error);
  const fs::path folder = root / ("tovan-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(folder, error);
  engine::Application::SetPersistentDataPath(folder.string());
  // Only the folder goes at exit: the preferences' own state may already be gone by then.
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(engine::Application::persistentDataPath(), ignored);
  });
}

}  // namespace tovan::fuzz
