// TileGame: the game's answers to the framework.
#include "tests/game/framework/TileGame.h"

#include "kernel/analytics/LogParameter.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/input/Input.h"
#include "platform/storage/PlayerPrefs.h"

namespace tiles {
namespace {

// Gives the framework the tiles game's answers, often by running the base behaviour and adding a
// counter, a state copy or a log record that tests can read. Level checks go field by field and
// stop at the first problem, with Finite keeping NaN and infinity out of the route points. The
// tutorial and the level list both work from the player data, whose tutorial step and current
// level decide which step is returned and which levels open.
bool Finite(const std::vector<float>& values) {
  for (float value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

int TileGame::Level() const { return PlayerData().CurrentLevel(); }

tovan::IActiveTutorialComponents* TileGame::IActiveTutorialComponents() { return tutorial.Get(); }

// The base runs first for its effects and its result is dropped; the tutorial decides, and without
// one the answer is false.
bool TileGame::InitTut() {
  TileGameBase::InitTut();
  return tutorial && tutorial->InitTut(IsTutNexted);
}

void TileGame::OnInputUpdate() {
  TileGameBase::OnInputUpdate();
  ++inputUpdates;
}

void TileGame::HandlerButton(int key, int parameter) {
  calls.push_back("HandlerButton " + std::to_string(key) + " " + std::to_string(parameter));
}

// With a level, its time loses any fraction, so 32.9 is stored as 32; without one, the key is left
// as it was.
void TileGame::SetDefaultGameSaveKey(Save& save) {
  if (CurrentLevel) save.Set(static_cast<int>(GameSaveKey::TimeRemain), static_cast<int>(CurrentLevel->time));
}

void TileGame::LoadState(const TileState& state) {
  TileGameBase::LoadState(state);
  // Two separate copies, so later changes to the board do not alter the recorded state.
  board = state.Clone();
  loadedStates.push_back(state.Clone());
}

void TileGame::InitGame() {
  ++initGames;
  calls.push_back("InitGame");
  TileGameBase::InitGame();
}

void TileGame::RegisterBoard() {
  ++boardsRegistered;
  TileGameBase::RegisterBoard();
}

bool TileGame::LoadGameSave() {
  // Has to come before the base call, which would otherwise find the saved level and could resume
  // it.
  if (!resumeSaves) engine::PlayerPrefs::DeleteKey("level_save");
  return TileGameBase::LoadGameSave();
}

void TileGame::HandlerWin() {
  LogLevelEnd(true, "", PlayModeName(), {});
  TileGameBase::HandlerWin();
}

void TileGame::HandlerGameOver() {
  // Posted before the base handler runs, so remain_item counts the tiles as they stood at the
  // loss.
  LogLevelEnd(false, "blocked", PlayModeName(),
              {Vorel::LogParameter("remain_item", static_cast<int>(board.tiles.size()))});
  TileGameBase::HandlerGameOver();
}

// Returns a short name for the first problem found, or an empty string for a level that passes.
// The base goes first, so its message wins.
std::string TileGame::ValidateLevel(const TileLevel& level) {
  if (std::string base = TileGameBase::ValidateLevel(level); !base.empty()) return base;
  if (!std::isfinite(level.time) || level.time < 0.0f) return "time";
  if (level.setting < 0 || level.setting >= kPresets) return "setting";
  if (level.tiles.size() > static_cast<std::size_t>(kMaxTiles)) return "too many tiles";
  for (const Route& route : level.routes) {
    if (route.xs.size() < 2 || route.xs.size() != route.zs.size()) return "route";
    if (!Finite(route.xs) || !Finite(route.zs)) return "route point";
  }
  for (const Tile& tile : level.tiles) {
    if (tile.type < 0 || tile.type > 2) return "tile type";
    if (tile.dir < 0 || tile.dir > 3) return "tile direction";
    // -1 means no route; otherwise the value indexes routes, so with two routes -1, 0 and 1 pass.
    // The cast to int matters: compared as unsigned, -1 would become a huge number and be refused.
    if (tile.path < -1 || tile.path >= static_cast<int>(level.routes.size())) return "tile path";
    if (tile.col < -kMaxCoordinate || tile.col > kMaxCoordinate || tile.row < -kMaxCoordinate ||
        tile.row > kMaxCoordinate) {
      return "tile cell";
    }
  }
  return "";
}

tovan::BaseTutorialStep* TileTutorial::CurrentBaseStep() {
  const int step = PlayerData().tutorialStep;
  // A finished tutorial has step -1 and gives none here, before the cast to an unsigned index.
  if (step < 0 || step >= static_cast<int>(steps.size())) return nullptr;
  return steps[static_cast<std::size_t>(step)].Get();
}

void TileLevelSelector::OnShow() {
  TileGame* owner = game.Get();
  if (!owner || !owner->levels) return;
  tovan::ReactivePlayerData& player = PlayerData();
  tovan::Pool<tovan::LevelSelect>& pool = selects.PoolAt(0);
  pool.ReturnAll();
  const int count = static_cast<int>(owner->levels->levels.size());
  for (int index = 0; index < count; ++index) {
    tovan::LevelSelect* item = pool.Rent();
    if (!item) return;
    tovan::LevelSelectState state = tovan::LevelSelectState::Locked;
    const int stars = player.levelProgress[index];
    // With the player on level 3, level 2 with stars is Unlocked and Passed, level 3 is Unlocked
    // and Current, and level 4 stays Locked.
    if (index <= player.CurrentLevel()) {
      state = tovan::LevelSelectState::Unlocked;
      if (stars > 0) state |= tovan::LevelSelectState::Passed;
      if (index == player.CurrentLevel()) state |= tovan::LevelSelectState::Current;
    }
    item->Setup(state);
    item->SetLevel(index);
    item->SetStar(stars);
    item->SetReadyToUnlock(index == player.days);
    // A pooled item may still carry the handler of an earlier show, and a click would then select
    // the level more than once.
    item->onClick.Destroy();
    // The reference is tested at the click, so a game destroyed meanwhile is left alone. State and
    // level are also read from the item at that moment.
    engine::Ref<TileGame> target(owner);
    item->onClick += [target](tovan::LevelSelect* select) {
      if (target && tovan::HasFlag(select->State(), tovan::LevelSelectState::Unlocked)) {
        target->SelectLevel(select->Level());
      }
    };
  }
}

}  // namespace tiles
