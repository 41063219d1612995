// GameSaveController: the game controller's third layer, generic over the game's board state, level and custom
// save: the current level and its game save in the preferences "level_save" and "game_save", the state history, the
// display mirror, the custom save file "CurrentGameData.json"; level choice (remote replacement first, then the level
// list), level start and the start of a game after its delay.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/extensions/TimingExtensions.h"
#include "game/framework/BaseGameControllerNavi.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/GameSave.h"
#include "game/framework/RemoteLevelDatabase.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

namespace detail {
inline constexpr const char* kLevelSaveKey = "level_save";
inline constexpr const char* kGameSaveKey = "game_save";
inline constexpr const char* kGameSaveTempKey = "game_save_temp";

/// The values of the game's "GameSaveKey" enum in `nameSpace`; none, with the error log, when it is missing.
std::optional<std::vector<int>> GameSaveKeyValues(const std::string& nameSpace);
/// The preference's text read as a record; none when absent, and none with a log line when it does not parse.
template <class T>
std::optional<T> ReadPreferenceRecord(const char* key);
std::optional<std::string> ReadPreference(const char* key);
void WritePreference(const char* key, const std::string& text);
void DeletePreference(const char* key);
void LogUnreadablePreference(const char* key, const std::string& problem);
/// The custom save file's text, none when absent.
std::optional<std::string> ReadCustomSave(const std::string& path);
void WriteCustomSave(const std::string& path, const std::string& name, const std::string& text);
void DeleteCustomSave(const std::string& path);
/// The "my_first_game_play" check five seconds after a start from the player record.
void ScheduleFirstGamePlay(BaseGameController& controller);
/// After the start delay: input after its own delay, or the log line when that is below 0.05 s.
void StartInputAfterLoad(BaseGameController& controller);
float DelayStartGame(BaseGameController& controller);

template <class T>
std::optional<T> ReadPreferenceRecord(const char* key) {
  std::optional<std::string> text = ReadPreference(key);
  if (!text) return std::nullopt;
  T record;
  if (engine::JsonReadResult result = engine::FromJsonText(record, *text); !result) {
    LogUnreadablePreference(key, result.error());
    return std::nullopt;
  }
  return record;
}
}  // namespace detail

template <BoardStateType TState, LevelType TLevel, class TCustom>
class GameSaveController : public BaseGameControllerNavi {
 public:
  TOVAN_TYPE(GameSaveController, BaseGameControllerNavi)

  using Save = GameSave<TState>;

  /// Turns off resuming and state recording.
  bool disableSaveGame = false;
  /// Ignore remote level replacements.
  bool ignoreRemoteLevel = false;
  std::optional<TLevel> CurrentLevel;
  std::optional<Save> CurrentGameSave;
  /// The game save most recently deleted, in memory only.
  std::optional<Save> DeletedCurrentGameSave;
  std::optional<TCustom> CustomGameSave;
  /// The board state most recently recorded.
  std::optional<TState> LastSaveState;

  // ---- Game save ----
  virtual tovan::BaseLevelDatabase<TLevel>* BaseLevelDatabase() = 0;
  virtual std::string CustomGameSaveFileName() { return "CurrentGameData.json"; }
  virtual std::string CustomGameSaveFilePath() {
    return engine::Application::persistentDataPath() + "/" + CustomGameSaveFileName();
  }
  /// The file's record when it gives one, else `whenNew`; validated and kept.
  virtual void LoadCustomGameSave(TCustom whenNew) {
    std::optional<TCustom> loaded;
    if (std::optional<std::string> text = detail::ReadCustomSave(CustomGameSaveFilePath())) {
      loaded = engine::TryParse<TCustom>(*text);
    }
    CustomGameSave = loaded ? std::move(*loaded) : std::move(whenNew);
    CustomGameSave->Validate();
  }
  virtual TCustom CreateNewGameSave() = 0;
  virtual void DeleteCustomGameSave() { detail::DeleteCustomSave(CustomGameSaveFilePath()); }
  /// Writes the custom save; the argument is not used.
  virtual void SaveCustomGameSave(bool /*reload*/) {
    if (!CustomGameSave) return;
    detail::WriteCustomSave(CustomGameSaveFilePath(), CustomGameSaveFileName(), engine::ToJsonText(*CustomGameSave));
  }
  /// The level number `i` plays: a valid remote replacement of that id, else the level list's; none when neither
  /// has one.
  virtual const TLevel* GetLevel(int i) {
    if (!ignoreRemoteLevel && _remoteLevels) {
      if (const TLevel* level = _remoteLevels->GetReplaceLevel(i)) return level;
    }
    tovan::BaseLevelDatabase<TLevel>* database = BaseLevelDatabase();
    return database ? database->GetLevel(i) : nullptr;
  }
  virtual void OnKernelLoadedBoard() = 0;
  using BaseGameController::StartLevel;
  /// A fresh game save for `level`, both written, then the game starts.
  virtual void StartLevel(const TLevel& level) {
    CurrentLevel = level.Clone();
    CurrentGameSave = CreateGameSaveFromLevel(*CurrentLevel);
    SaveLevel();
    SaveCurrentGameSave();
    StartCurrentGameSave();
    OnStartANewGame();
  }
  virtual bool ReadyToAddSave() { return !IsInTutorial(); }
  virtual void SetDefaultGameSaveKey(Save& /*save*/) {}
  virtual std::optional<Save> CreateGameSaveFromCurrentLevel() {
    return CurrentLevel ? CreateGameSaveFromLevel(*CurrentLevel) : std::nullopt;
  }
  /// None when the game's key enum is missing.
  virtual std::optional<Save> CreateGameSaveFromLevel(const TLevel& level) {
    std::optional<std::vector<int>> keys = KeyValues();
    if (!keys) return std::nullopt;
    Save save = Save::FromKeys(*keys, setting.maxSaveState);
    SetDefaultGameSaveKey(save);
    save.AddState(CreateStateFromLevel(level));
    return save;
  }
  /// `input` must hold a level of the game's type (else std::bad_any_cast).
  virtual std::optional<Save> CreateGameSaveFromInputDirty(const std::any& input) {
    return CreateGameSaveFromLevel(std::any_cast<const TLevel&>(input));
  }
  virtual TState CreateStateFromLevel(const TLevel& level) = 0;
  /// Keys written to 0 when the moves are cleared.
  virtual std::vector<int> GameSaveKeyClear() { return {}; }
  virtual void SetupState(const TState& /*state*/) {}
  virtual TState GetState() = 0;
  /// Publishes the custom-condition check, then runs the equipped products 0.1 s later.
  virtual void AfterLoadState() {
    SubjectController::NotifyCustomGameCondition().OnNext(true);
    TovanExtensions::Timer(
        0.1f, [this] { InvokeEquip(); }, *this);
  }
  /// The game builds the board; the framework only asks for the custom-condition check.
  virtual void LoadState(const TState& /*state*/) { SubjectController::NotifyCustomGameCondition().OnNext(true); }
  /// A won save in "game_save" moves the player on by one and is deleted.
  virtual bool CheckGameSaveWon() {
    CurrentGameSave = detail::ReadPreferenceRecord<Save>(detail::kGameSaveKey);
    if (!CurrentGameSave || !CurrentGameSave->won) return false;
    engine::Debug::Log("Last Game Save is win, play next game");
    ValidateGameWon();
    ReactivePlayerData& player = PlayerData();
    player.currentLevel.SetValue(player.CurrentLevel() + 1);
    player.Save();
    DeleteGameSave();
    return true;
  }
  virtual void ValidateGameWon() {}
  /// Why a level read from outside (remote text, "level_save") cannot be played: empty when it can. The game checks
  /// its own fields here.
  virtual std::string ValidateLevel(const TLevel& level) {
    return level.IsNotValid() ? "the level cannot be played" : "";
  }
  /// Why a save read from "game_save" cannot resume `CurrentLevel`: empty when it can. The game checks its boards here.
  virtual std::string ValidateGameSave(const Save& save) { return save.GetLastState() ? "" : "it holds no board"; }
  /// Makes `save` current; with `start`, the game starts on it.
  virtual void OverrideGameSave(Save save, bool start) {
    CurrentGameSave = std::move(save);
    if (start) StartCurrentGameSave();
  }
  /// Records `state` in the history (not in a tutorial, not with saving off) and writes the save.
  virtual void AddSave(TState state) {
    if (disableSaveGame) return;
    engine::Debug::Log("AddSave");
    if (!ReadyToAddSave() || !CurrentGameSave) return;
    LastSaveState = state;
    CurrentGameSave->AddState(std::move(state));
    SubjectController::OnNext(GameActionEvent::SaveGame);
    SubjectController::NotifyCustomGameCondition().OnNext(true);
  }

  // ---- Overrides of the earlier layers ----
  void AddSave() override { AddSave(GetState()); }
  void SaveLevel() override {
    if (CurrentLevel) detail::WritePreference(detail::kLevelSaveKey, engine::ToJsonText(*CurrentLevel));
  }
  void SaveCurrentGameSave() override {
    if (CurrentGameSave) detail::WritePreference(detail::kGameSaveKey, engine::ToJsonText(*CurrentGameSave));
  }
  void SaveTemp() override {
    if (!CurrentGameSave) return;
    std::string text = engine::ToJsonText(*CurrentGameSave);
    detail::WritePreference(detail::kGameSaveTempKey, text);
    engine::Debug::Log(text);
  }
  void LoadTemp() override {}
  bool LoadGameSave() override {
    if (disableSaveGame) {
      DeleteGameSave();
      return false;
    }
    if (CheckGameSaveWon()) return false;
    CurrentLevel = detail::ReadPreferenceRecord<TLevel>(detail::kLevelSaveKey);
    if (CurrentLevel && Resumable(detail::kLevelSaveKey, ValidateLevel(*CurrentLevel))) {
      CurrentGameSave = detail::ReadPreferenceRecord<Save>(detail::kGameSaveKey);
      if (CurrentGameSave && !Resumable(detail::kGameSaveKey, ValidateGameSave(*CurrentGameSave)))
        CurrentGameSave.reset();
      if (!CurrentGameSave) CurrentGameSave = CreateGameSaveFromCurrentLevel();
      if (CurrentGameSave) return true;
    }
    DeleteGameSave();
    return false;
  }
  void DeleteGameSave() override {
    CurrentLevel.reset();
    if (CurrentGameSave) DeletedCurrentGameSave = std::move(CurrentGameSave);
    CurrentGameSave.reset();
    detail::DeletePreference(detail::kLevelSaveKey);
    detail::DeletePreference(detail::kGameSaveKey);
  }
  void UpdateGameSaveDisplay() override {
    if (!CurrentGameSave) return;
    for (std::size_t i = 0; i < GameSaveDisplayProperty.size() && i < GameSaveDisplayRemap.size(); ++i) {
      GameSaveDisplayProperty[i].SetValue(CurrentGameSave->Get(GameSaveDisplayRemap[i]));
    }
  }
  std::vector<int> GetGameSaveDisplayPropertyRemap() override { return KeyValues().value_or(std::vector<int>{}); }
  void ClearMoves() override {
    if (!CurrentGameSave) return;
    if (CurrentLevel) {
      CurrentGameSave->ClearMoves(CreateStateFromLevel(*CurrentLevel));
    } else {
      CurrentGameSave->ClearMoves();
    }
  }
  void ClearMovesThenRestartGame() override {
    PlayerData().logEachGame.ClearDict();
    ClearMoves();
    if (CurrentGameSave) {
      for (int key : GameSaveKeyClear()) CurrentGameSave->Set(key, 0);
    }
    RunAfterCurrentPopupClosed([this] {
      if (CurrentGameSave) {
        if (const TState* last = CurrentGameSave->GetLastState()) SetupState(*last);
      }
    });
  }
  void SetBoardFinish(bool winLose) override {
    if (winLose) MarkWon();
  }
  void HandlerWin() override {
    BaseGameControllerNavi::HandlerWin();
    MarkWon();
  }
  void HandlerContinue() override {
    BaseGameControllerNavi::HandlerContinue();
    if (CurrentGameSave) ++CurrentGameSave->continued;
  }
  void StartPlayerDataLevel() override {
    const TLevel* level = GetLevel(PlayerData().CurrentLevel());
    if (!level) {
      engine::Debug::LogError("tovan : no level to start for level number " +
                              std::to_string(PlayerData().CurrentLevel()));
      return;
    }
    StartLevel(*level);
    detail::ScheduleFirstGamePlay(*this);
  }
  void StartLevelDirty(const std::any& input) override {
    CurrentLevel = std::any_cast<const TLevel&>(input).Clone();
    if (std::optional<Save> save = CreateGameSaveFromLevel(*CurrentLevel)) {
      OverrideGameSave(std::move(*save), true);
    } else {
      engine::Debug::LogError("input not valid");
    }
  }
  /// After the start delay: the game starts, the board loads from the save's last state, then input.
  void StartCurrentGameSave() override {
    BaseGameControllerNavi::StartCurrentGameSave();
    TovanExtensions::Timer(
        detail::DelayStartGame(*this), [this] { LoadCurrentGame(); }, *this);
  }
  void OnRemoteConfigFetched(bool complete) override {
    BaseGameControllerNavi::OnRemoteConfigFetched(complete);
    _remoteLevels.emplace([this](const TLevel& level) { return ValidateLevel(level); });
    _remoteLevels->LoadRemote();
  }
  const std::optional<RemoteLevelDatabase<TLevel>>& RemoteLevels() const { return _remoteLevels; }

 protected:
  void Register() override {
    BaseGameControllerNavi::Register();
    RegisterBoard();
    LoadCustomGameSave(CreateNewGameSave());
  }
  void OnKernelLoaded() override {
    BaseGameControllerNavi::OnKernelLoaded();
    OnKernelLoadedBoard();
  }

 private:
  /// Whether a preference read for a resume may be used: `problem` empty, else logged as no save.
  static bool Resumable(const char* key, const std::string& problem) {
    if (!problem.empty()) detail::LogUnreadablePreference(key, problem);
    return problem.empty();
  }
  std::optional<std::vector<int>> KeyValues() {
    if (!_keyValues) _keyValues = detail::GameSaveKeyValues(NameSpace());
    return _keyValues;
  }
  void MarkWon() {
    if (!CurrentGameSave) return;
    CurrentGameSave->won = true;
    SaveCurrentGameSave();
  }
  void LoadCurrentGame() {
    InitGame();
    std::optional<TState> state;
    if (CurrentGameSave) {
      if (const TState* last = CurrentGameSave->GetLastState()) state = *last;
    }
    if (!InitTut()) {
      if (state) {
        LoadState(*state);
      } else {
        engine::Debug::LogError("tovan : no board state to load");
      }
    }
    AfterLoadState();
    detail::StartInputAfterLoad(*this);
    AfterInitGame();
  }

  std::optional<RemoteLevelDatabase<TLevel>> _remoteLevels;
  std::optional<std::vector<int>> _keyValues;
};

}  // namespace tovan
