// Autoplayer: one look at the game per frame, and at most one input.
#include "app/host/Autoplayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/host/Plural.h"
#include "app/scene/PlayLoopScene.h"
#include "binding/buttons/IntegerPropertyExchangeButton.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/PopupDailyQuest.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/rewards/PopupShowRewardBase.h"
#include "economy/rewards/StandaloneAdsButtonView.h"
#include "economy/shop/PopupShop.h"
#include "economy/shop/ShopItemView.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/MetaGameKeys.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerDrag.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan::host {
namespace {

/// World units a drag moves the finger: twice the default move threshold, well past it.
constexpr float kDragLength = 1.0f;

/// Presses the active button for `function` under `object`; false when there is none.
bool Press(const engine::GameObject& object, BuiltInFunction function) {
  for (BuiltInButton* button : object.GetComponentsInChildren<BuiltInButton>()) {
    if (button->GetBuiltInFunction() != function) continue;
    button->TriggerOnClick();
    return true;
  }
  return false;
}

/// The shop items the player buys: the magnet, which frees a board without a way out, for coins, and a pack of
/// magnets for gems.
constexpr Mobrix::ShopItemKey kMagnetItem = Mobrix::ShopItemKey::BuyBooster1;
constexpr Mobrix::ShopItemKey kGemItem = Mobrix::ShopItemKey::SuperPack;

/// The catalogue holds `key` and the player can pay its price.
bool Affordable(Mobrix::ShopItemKey key) {
  const ShopDatabase* shop = Kernel::GetDatabase<ShopDatabase>();
  const ShopItem* item = shop ? shop->GetShopItem(static_cast<int>(key)) : nullptr;
  return item && BaseFrameworkView::PlayerData().IsAffordable(item->price);
}

/// Clicks `button` when there is one; true when the click went through.
bool Click(engine::ui::Button* button) { return button && button->Click(); }

/// The UI button of the object called `name` under `parent`, if any.
engine::ui::Button* ButtonNamed(const BaseScreen& parent, const std::string& name) {
  engine::Transform* found = parent.transform()->Find(name);
  return found ? found->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
}

/// The first item of a quest list whose reward can be taken now.
GenericQuestItemView* Collectable(const BasePopup& list) {
  for (GenericQuestItemView* item : list.gameObject()->GetComponentsInChildren<GenericQuestItemView>())
    if (item->ReadyToTake()) return item;
  return nullptr;
}

/// The magnet's button on the play screen.
IntegerPropertyExchangeButton* MagnetButton(const ScreenRoot& screens) {
  BaseScreen* play = screens.playScreen.Get();
  engine::Transform* found = play ? play->transform()->Find(Mobrix::PlayLoopScene::kMagnetButton) : nullptr;
  return found ? found->gameObject()->GetComponent<IntegerPropertyExchangeButton>() : nullptr;
}

/// Out of time or moves, crashed, or over.
bool Lost(const Mobrix::GameController& controller) {
  using State = BaseGameController::BaseGameState;
  constexpr int kLostFlags = static_cast<int>(Mobrix::GameState::TimeUp) | static_cast<int>(Mobrix::GameState::MoveUp) |
                             static_cast<int>(Mobrix::GameState::Lose);
  return controller.baseGameState == State::GameOver || controller.baseGameState == State::BoardLose ||
         (static_cast<int>(controller.GameState()) & kLostFlags) != 0;
}

}  // namespace

Autoplayer::Autoplayer(std::optional<LevelRange> levels, bool careful, std::optional<int> days)
    : _levels(levels), _careful(careful) {
  if (days && levels) _calendar.emplace(levels->last - levels->first + 1, *days);
}

bool Autoplayer::Played() const {
  return _levels && static_cast<int>(_results.size()) >= _levels->last - _levels->first + 1;
}

bool Autoplayer::Finished() const { return Played() && !_home; }

bool Autoplayer::AllWon() const {
  if (!Finished()) return false;
  for (const LevelResult& result : _results)
    if (!result.won) return false;
  return true;
}

void Autoplayer::AfterFrame(float frameSeconds) {
  RootView* root = RootView::rootView();
  auto* controller = root ? dynamic_cast<Mobrix::GameController*>(root->gameController.Get()) : nullptr;
  if (!controller) {
    ++_framesWithoutGame;
    return;
  }
  _framesWithoutGame = 0;
  const auto* levels = controller->BaseLevelDatabase();
  _noLevels = !levels || levels->levels.empty();
  if (_playing) _playing->seconds += frameSeconds;
  if (_careful) _walkers.Observe(*controller, frameSeconds);
  _tally.Observe();
  if (Finished() || _noLevels) return;
  Play(*root, *controller, frameSeconds);
  WatchStart(*controller, frameSeconds);
}

void Autoplayer::WatchStart(Mobrix::GameController& controller, float frameSeconds) {
  // The errands at home are the player's own time.
  if (!_levels || !_started || _playing || _home || Finished()) {
    _waitingForStart = 0.0f;
    return;
  }
  _waitingForStart += frameSeconds;
  if (_waitingForStart <= kSecondsToStartLevel) return;
  const int level = _results.empty() ? _levels->first : _results.back().level + 1;
  engine::Debug::LogError("tovan : autoplay: level " + std::to_string(level) + " did not start; it counts as lost");
  _results.push_back(LevelResult{level, false, 0, 0, _waitingForStart});
  AfterResult();
  _waitingForStart = 0.0f;
  if (!Finished()) controller.StartLevel(level);
}

void Autoplayer::Play(RootView& root, Mobrix::GameController& controller, float frameSeconds) {
  if (ContinueDrag()) return;
  ScreenRoot* screens = root.screenRoot.Get();
  // Nothing is pressed while an ad is in front, nor right after a press, which is given time to show its effect.
  if (!screens || _tally.AdInFront()) return;
  if (_pause > 0.0f) {
    _pause -= frameSeconds;
    return;
  }
  if (BasePopup* popup = screens->popupManager ? screens->popupManager->GetCurrentPopup() : nullptr) {
    if (Answer(*popup, controller, frameSeconds)) _pause = kSecondsAfterPress;
    return;
  }
  _lossSeconds = 0.0f;
  _watching = false;
  if (screens->CurrentScreen() && screens->CurrentScreen() == screens->startScreen.Get()) {
    if (_home) AtHome(root, controller, frameSeconds);
    return;
  }
  if (!_started) return;
  // In play once its board stands: a start that failed while building the board leaves the state Playing over an
  // empty board, and the start watch must still count that level as not started.
  if (!_playing && controller.GameState() == Mobrix::GameState::Playing && !controller.ActiveVehicleViews().empty())
    _playing = LevelResult{controller.Level() + 1, false, 0, 0, 0.0f};
  if (!_playing || !BoardIdle(controller) || Dawdles(controller)) return;
  if (const std::optional<IntInt> wayOut = WayOut(controller)) {
    _stuckSeconds = 0.0f;
    BeginDrag(controller, *wayOut);
    return;
  }
  // Vehicles already off the board and on their way round the road leave nothing to free.
  const auto& vehicles = controller.ActiveVehicleViews();
  if (std::none_of(vehicles.begin(), vehicles.end(),
                   [](const auto& vehicle) { return vehicle && !vehicle->Escaped(); }))
    return;
  _stuckSeconds += frameSeconds;
  if (_stuckSeconds >= kSecondsStuckForMagnet) UseMagnet(controller);
}

bool Autoplayer::Answer(BasePopup& popup, Mobrix::GameController& controller, float frameSeconds) {
  if (dynamic_cast<PopupWin*>(&popup)) {
    // Recorded once. The day's last level leads home, where the player takes what the day has earned before the
    // night passes.
    if (!EndLevel(true)) return false;
    if (!_dayEnds) return !Played() && Press(*popup.gameObject(), BuiltInFunction::NextGame);
    _dayEnds = false;
    _home = true;
    return Press(*popup.gameObject(), BuiltInFunction::QuitGame);
  }
  if (Lost(controller)) return AnswerLoss(popup, controller, frameSeconds);
  if (auto* reward = dynamic_cast<PopupShowRewardBase*>(&popup)) return Click(reward->claimButton.Get());
  // Each take is tried a bounded number of times a visit: one that changes nothing must not hold the player.
  auto* gift = dynamic_cast<PopupDailyReward*>(&popup);
  if (gift && !_tookGift && !BaseFrameworkView::PlayerData().dailyGiftChecked) {
    _tookGift = true;
    if (!Click(gift->takeButton.Get())) return false;
    ++_tally.giftsClaimed;
    return true;
  }
  if ((dynamic_cast<PopupDailyQuest*>(&popup) || dynamic_cast<PopupAchievement*>(&popup)) &&
      _questTakes < kQuestTakesPerVisit) {
    if (GenericQuestItemView* item = Collectable(popup); item && Click(item->btnGet.Get())) {
      ++_questTakes;
      ++_tally.questsCollected;
      return true;
    }
  }
  if (auto* shop = dynamic_cast<PopupShop*>(&popup)) {
    if (!_bought && WantsMagnet() && Buy(*shop, kMagnetItem, _bought)) {
      ++_tally.purchases;
      return true;
    }
    if (!_boughtForGems && Affordable(kGemItem) && Buy(*shop, kGemItem, _boughtForGems)) {
      ++_tally.gemPurchases;
      return true;
    }
  }
  if (dynamic_cast<PopupRateUs*>(&popup) && Click(popup.close.Get())) {
    ++_tally.ratePopupsClosed;
    return true;
  }
  // Whatever else is offered, and what the player has done with, is closed.
  return Click(popup.close.Get());
}

bool Autoplayer::AnswerLoss(BasePopup& popup, Mobrix::GameController& controller, float frameSeconds) {
  _lossSeconds += frameSeconds;
  const bool continueOffer = dynamic_cast<PopupContinue*>(&popup) || dynamic_cast<PopupContinue2*>(&popup);
  auto* offer = continueOffer ? popup.gameObject()->GetComponentInChildren<StandaloneAdsButtonView>() : nullptr;
  if (offer && !_watching && _lossSeconds <= kSecondsToWatchContinue) {
    // The video may still be loading: its button takes the click once one can be watched.
    if (!Click(offer->WatchAdsButton())) return false;
    _watching = true;
    _dawdle = false;
    ++_tally.continuesWatched;
    return true;
  }
  if (offer && _watching && _lossSeconds <= kSecondsToWatchContinue) return false;
  if (!EndLevel(false) || Finished()) return false;
  AfterLoss(controller);
  return true;
}

void Autoplayer::AtHome(RootView& root, Mobrix::GameController& controller, float frameSeconds) {
  _homeSeconds += frameSeconds;
  BaseScreen* home = root.screenRoot->startScreen.Get();
  if (_homeSeconds < kSecondsToLookAtHome || !home) return;
  // Each list is looked at once a visit: a badge, once visited, stays out for what comes later that day.
  auto visit = [&](bool& visited, bool wanted, const char* button) {
    if (visited || !wanted) return false;
    visited = true;
    _pause = kSecondsAfterPress;
    return Click(ButtonNamed(*home, button));
  };
  if (visit(_visitedQuests, true, "QuestsButton") || visit(_visitedAchievements, true, "AchievementsButton") ||
      visit(_visitedShop, WantsMagnet() || Affordable(kGemItem), "ShopButton"))
    return;
  _home = false;
  _homeSeconds = 0.0f;
  _visitedQuests = _visitedAchievements = _visitedShop = _tookGift = _bought = _boughtForGems = false;
  _questTakes = 0;
  if (Played()) return;
  if (_started && _calendar) {
    // The night passes; the play screen, as every screen shown, finds the new day.
    _calendar->AfterLevel(static_cast<int>(_results.size()));
    _dawdle = true;
  }
  StartFromHome(root, controller);
}

bool Autoplayer::WantsMagnet() const {
  RootView* root = RootView::rootView();
  IntegerPropertyExchangeButton* magnet = root && root->screenRoot ? MagnetButton(*root->screenRoot) : nullptr;
  return magnet && !magnet->IsAffordable() && Affordable(kMagnetItem);
}

bool Autoplayer::Buy(PopupShop& shop, Mobrix::ShopItemKey key, bool& tried) {
  for (const auto& view : shop.shop) {
    auto* item = dynamic_cast<ShopItemView*>(view.Get());
    if (!item || item->key != static_cast<int>(key) || !item->IsAffordable()) continue;
    tried = true;
    return Click(item->buyButton.Get());
  }
  return false;
}

void Autoplayer::UseMagnet(Mobrix::GameController& controller) {
  // A vehicle the magnet marked is lifted by a press; the one that cannot leave either way frees the most.
  Mobrix::VehicleView* marked = nullptr;
  for (const engine::Ref<Mobrix::VehicleView>& vehicle : controller.ActiveVehicleViews()) {
    if (!vehicle || !vehicle->IsReadyMagnetize || vehicle->Escaped()) continue;
    if (!marked) marked = vehicle.Get();
    const int axis = vehicle->descriptor.direction % 2;
    if (!vehicle->CheckDepartable(Mobrix::BoardGeometry::FromBaseDirection(axis)) &&
        !vehicle->CheckDepartable(Mobrix::BoardGeometry::FromBaseDirection(axis + 2))) {
      marked = vehicle.Get();
      break;
    }
  }
  if (marked) {
    BeginTap(controller, *marked);
    _stuckSeconds = 0.0f;
    return;
  }
  RootView* root = RootView::rootView();
  IntegerPropertyExchangeButton* magnet = root && root->screenRoot ? MagnetButton(*root->screenRoot) : nullptr;
  if (!magnet || !magnet->IsAffordable() || !Click(magnet->button.Get())) return;
  ++_tally.boostersUsed;
}

bool Autoplayer::Dawdles(const Mobrix::GameController& controller) const {
  return _dawdle && controller.CurrentLevel && controller.CurrentLevel->time > 0;
}

void Autoplayer::StartFromHome(RootView& root, Mobrix::GameController& controller) {
  // A range plays its levels in order, from home as from the win popup.
  const int next = _levels ? (_results.empty() ? _levels->first : _results.back().level + 1) - 1 : controller.Level();
  _started = true;
  if (controller.Level() != next) {
    controller.StartLevel(next);
    return;
  }
  if (BaseScreen* home = root.screenRoot->startScreen.Get()) Press(*home->gameObject(), BuiltInFunction::Play);
}

bool Autoplayer::EndLevel(bool won) {
  if (!_playing) return false;
  LevelResult result = *_playing;
  result.won = won;
  if (won) result.stars = BaseFrameworkView::PlayerData().levelProgress[result.level - 1];
  _results.push_back(result);
  _playing.reset();
  _stuckSeconds = 0.0f;
  // A won level ends its day at home; after a loss the next level follows at once, on its own day.
  const int played = static_cast<int>(_results.size());
  if (won && _calendar) _dayEnds = Played() || _calendar->NewDayAfter(played);
  if (!won) AfterResult();
  return true;
}

void Autoplayer::AfterResult() {
  if (_calendar) _calendar->AfterLevel(static_cast<int>(_results.size()));
}

void Autoplayer::AfterLoss(Mobrix::GameController& controller) {
  const int lost = _results.back().level - 1;
  controller.StartLevel(_levels ? lost + 1 : lost);
}

bool Autoplayer::BoardIdle(Mobrix::GameController& controller) const {
  if (controller.GameState() != Mobrix::GameState::Playing || controller.BoardBusy.Value() || !controller.ValidInput())
    return false;
  for (const engine::Ref<Mobrix::VehicleView>& vehicle : controller.ActiveVehicleViews())
    if (vehicle && vehicle->Busy) return false;
  return true;
}

std::optional<IntInt> Autoplayer::WayOut(Mobrix::GameController& controller) const {
  return _careful ? _walkers.WayOut(controller) : controller.FindWayOut();
}

void Autoplayer::BeginDrag(Mobrix::GameController& controller, IntInt wayOut) {
  engine::Camera* camera = controller.cam.Get();
  if (!camera) return;
  Mobrix::VehicleView* vehicle = controller.ActiveVehicleViews().at(static_cast<std::size_t>(wayOut.value)).Get();
  const engine::Vector3 drag =
      Mobrix::VehicleView::GetVector(Mobrix::BoardGeometry::FromBaseDirection(wayOut.value2)) * kDragLength;
  const engine::PointerDrag pixels = engine::PointerDrag::Through(*camera, vehicle->transform()->position(), drag);
  _dragFrom = pixels.from;
  _dragTo = pixels.to;
  _dragged = engine::Ref<Mobrix::VehicleView>(vehicle);
  engine::Input::Down(_dragFrom);
  _dragStep = 1;
}

bool Autoplayer::ContinueDrag() {
  switch (_dragStep) {
    case 1:
      engine::Input::Move(_dragTo);
      _dragStep = 2;
      return true;
    case 2:
      engine::Input::Up();
      _dragStep = 3;
      return true;
    case 3:
      // The drag counts as a move once the vehicle is on its way.
      if (_playing && _dragged && _dragged->Busy) ++_playing->moves;
      _dragged = nullptr;
      _dragStep = 0;
      return false;
    default:
      return false;
  }
}

void Autoplayer::PrintResult(std::ostream& out, const LevelResult& result) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(result.seconds));
  out << "level " << result.level << ": " << (result.won ? "won" : "lost") << ", " << Plural(result.stars, "star")
      << ", " << Plural(result.moves, "move") << ", " << seconds << " s\n";
}

void Autoplayer::BeginTap(Mobrix::GameController& controller, Mobrix::VehicleView& vehicle) {
  engine::Camera* camera = controller.cam.Get();
  if (!camera) return;
  _dragFrom = _dragTo = engine::PointerDrag::Through(*camera, vehicle.transform()->position(), {}).from;
  _dragged = nullptr;
  engine::Input::Down(_dragFrom);
  _dragStep = 1;
}

void Autoplayer::PrintSummary(std::ostream& out) const {
  int won = 0;
  for (const LevelResult& result : _results) won += result.won ? 1 : 0;
  out << "levels";
  if (_levels) out << " " << _levels->first << "-" << _levels->last;
  out << ": " << won << " won, " << static_cast<int>(_results.size()) - won << " lost";
  if (_levels && !Finished())
    out << ", " << _levels->last - _levels->first + 1 - static_cast<int>(_results.size()) << " not played";
  out << "\n";
  _tally.Print(out);
}

}  // namespace tovan::host
