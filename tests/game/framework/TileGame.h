// TileGame: a small game of the tests' own built on the framework: a board of tiles, each with a kind, a direction and
// an optional route. Clearing the board wins. It records what the framework asks of it, so tests watch the road of a
// level through a real game rather than a mock of the framework.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "game/framework/BaseCurrentGameSetting.h"
#include "game/framework/BaseGameTutorial.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/GameSaveController.h"
#include "game/framework/LevelSelector.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/storage/JsonRecord.h"

namespace tiles {

TOVAN_ENUM(GameSaveKey, int, Score = 0, TimeRemain = 1, Moves = 2)
TOVAN_ENUM(TutorialButtonEnum, int, UseHint = 0, UseUndo = 1)
TOVAN_ENUM(LogPlacement, int, Undefined = 0, Shop = 1, EndGame = 2)
TOVAN_ENUM(LogItemType, int, Undefined = 0, Booster = 1, Currency = 2)

struct Tile {
  /// 0 plain, 1 arrow, 2 blocker.
  int type = 0;
  /// 0 Top, 1 Right, 2 Bottom, 3 Left.
  int dir = 0;
  /// The route the tile walks, -1 for none.
  int path = -1;
  int col = 0;
  int row = 0;

  bool operator==(const Tile&) const = default;
  TOVAN_RECORD(Tile, type, dir, path, col, row)
};

struct Route {
  std::vector<float> xs;
  std::vector<float> zs;

  TOVAN_RECORD(Route, xs, zs)
};

struct TileLevel : tovan::BaseLevel {
  float time = 60.0f;
  /// The scene's road preset.
  int setting = 0;
  std::vector<Tile> tiles;
  std::vector<Route> routes;

  bool IsNotValid() const override { return tiles.empty(); }
  TileLevel Clone() const { return *this; }

  TOVAN_RECORD_DERIVED(TileLevel, tovan::BaseLevel, time, setting, tiles, routes)
};

struct TileState : tovan::BaseBoardState {
  std::vector<Tile> tiles;

  TileState() = default;
  explicit TileState(std::vector<Tile> list) : tiles(std::move(list)) {}
  TileState Clone() const { return TileState(tiles); }

  TOVAN_RECORD(TileState, tiles)
};

struct TileCustomSave : tovan::BaseCustomGameSave {
  int opened = 0;
  int best = -1;

  /// A damaged best score reads as none.
  void Validate() override {
    ++opened;
    if (best < -1) best = -1;
  }

  TOVAN_RECORD(TileCustomSave, opened, best)
};

class TileLevelDatabase : public tovan::BaseLevelDatabase<TileLevel> {
 public:
  TOVAN_TYPE(TileLevelDatabase, tovan::BaseLevelDatabase<TileLevel>)
};

class TileTuning : public tovan::BaseCurrentGameSetting {
 public:
  TOVAN_TYPE(TileTuning, tovan::BaseCurrentGameSetting)

  int boardSize = 8;
  std::vector<int> scores{10, 20, 30};

  std::optional<int> FindInt(const std::string& name) override {
    if (std::optional<int> own = FindIn<int>(*this, name)) return own;
    return BaseCurrentGameSetting::FindInt(name);
  }
  std::optional<std::vector<int>> FindIntArray(const std::string& name) override {
    if (auto own = FindIn<std::vector<int>>(*this, name)) return own;
    return BaseCurrentGameSetting::FindIntArray(name);
  }

  TOVAN_RECORD(TileTuning, boardSize, scores)
};

using TileGameBase = tovan::GameSaveController<TileState, TileLevel, TileCustomSave>;

class TileTutorial;

class TileGame : public TileGameBase {
 public:
  TOVAN_TYPE(TileGame, TileGameBase)

  /// The scene's road presets.
  static constexpr int kPresets = 3;
  static constexpr int kMaxTiles = 400;
  static constexpr int kMaxCoordinate = 64;

  engine::Ref<TileLevelDatabase> levels;
  engine::Ref<TileTuning> tuning;
  /// The game's tutorial components; may be absent.
  engine::Ref<TileTutorial> tutorial;
  /// The board the player sees.
  TileState board;
  /// Set by a test: the board counts as cleared.
  bool boardCleared = false;
  /// Like the puzzle, the game never resumes a level: it forgets "level_save" before the resume check.
  bool resumeSaves = false;

  // What the framework asked.
  int registered = 0;
  int boardsRegistered = 0;
  int initGames = 0;
  int inputUpdates = 0;
  int undos = 0;
  std::vector<TileState> loadedStates;
  std::vector<tovan::ProductAction> productActions;
  std::vector<std::string> calls;
  /// What the idle-hint toggles were last told.
  bool idleHintOn = false;

  int Level() const override;
  tovan::BaseCurrentGameSetting* BaseCurrentGameSetting() override { return tuning.Get(); }
  tovan::IActiveTutorialComponents* IActiveTutorialComponents() override;
  /// The framework's answer, then the tutorial's.
  bool InitTut() override;
  std::string NameSpace() const override { return "tiles"; }
  /// The families the tiles game has.
  std::vector<tovan::BuiltInEnumType> initLogTypes() const override {
    return {tovan::BuiltInEnumType::LogPlacement, tovan::BuiltInEnumType::LogItemType,
            tovan::BuiltInEnumType::TutorialButtonEnum};
  }
  void RegisterCurrentGame() override { ++registered; }
  bool IsNotOnAnyAction() override { return true; }
  void FreeAction() override {}
  void OnInputUpdate() override;
  void Undo() override { ++undos; }
  bool IsBoardWin() override { return boardCleared; }
  bool IsBoardLose() override { return false; }
  bool GetCustomCondition(int condition) override { return condition == 1; }
  tovan::Product GetCustomProduct(const tovan::Product& product) override { return product; }
  void ProductGameActionEventHandler(const tovan::ProductAction& action) override { productActions.push_back(action); }
  void HandlerButton(int key, int parameter) override;
  tovan::BaseLevelDatabase<TileLevel>* BaseLevelDatabase() override { return levels.Get(); }
  TileCustomSave CreateNewGameSave() override { return {}; }
  void OnKernelLoadedBoard() override { calls.push_back("OnKernelLoadedBoard"); }
  TileState CreateStateFromLevel(const TileLevel& level) override { return TileState(level.tiles); }
  TileState GetState() override { return board.Clone(); }
  void SetDefaultGameSaveKey(Save& save) override;
  void LoadState(const TileState& state) override;
  void InitGame() override;
  void RegisterBoard() override;
  void OnHintIdleChanged(bool isOn) override {
    idleHintOn = isOn;
    TileGameBase::OnHintIdleChanged(isOn);
  }
  bool LoadGameSave() override;
  /// The level-end record at a win and at game over, as the puzzle posts it.
  void HandlerWin() override;
  void HandlerGameOver() override;
  /// Kinds, directions, routes, the road preset, finite numbers and bounded counts and coordinates.
  std::string ValidateLevel(const TileLevel& level) override;
};

/// The tiles game's tutorial: its steps, indexed by the player's tutorial step.
class TileTutorial : public tovan::BaseGameTutorial<TileGame> {
 public:
  TOVAN_TYPE(TileTutorial, tovan::BaseGameTutorial<TileGame>)

  std::vector<engine::Ref<tovan::BaseTutorialStep>> steps;
  int stops = 0;

  /// None outside the list.
  tovan::BaseTutorialStep* CurrentBaseStep() override;
  void StopTut() override { ++stops; }
};

/// The tiles game's level list: one item per level of its list, unlocked up to the player's current level and
/// passed where the player has stars; a click on an unlocked item selects its level.
class TileLevelSelector : public tovan::LevelSelector {
 public:
  TOVAN_TYPE(TileLevelSelector, tovan::LevelSelector)

  engine::Ref<TileGame> game;

  void OnShow() override;
};

}  // namespace tiles
