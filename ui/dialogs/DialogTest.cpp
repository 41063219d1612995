// DialogTest: the developer rows and actions.
#include "ui/dialogs/DialogTest.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <optional>
#include <utility>

#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "services/ads/AdsInstance.h"
#include "ui/screens/IGameFlow.h"

namespace tovan {

void DialogTest::Register() {
  BaseDialog::Register();
  // Without the button or the ads object no listener is added, so no burst of clicks can open the
  // panel.
  if (!btnShow || !admob) return;
  // testAds is read once, here; a later change does not show or hide the button.
  btnShow->gameObject()->SetActive(admob->testAds);
  engine::Ref<DialogTest> self(this);
  btnShow->onClick().AddListener([self] {
    if (self) self->OnShowClick();
  });
}

// The gap is measured from the previous click, not the first, in unscaled time, so a paused game
// does not stretch it. With count 2 and time 1000, clicks at 5.0 s and 5.6 s are 600 ms apart and
// open the panel; a click at 5.0 s and one at 6.4 s are 1400 ms apart, so the second starts a new
// burst at 1.
void DialogTest::OnShowClick() {
  const float now = engine::Time::unscaledTime();
  // A negative _lastClick means no click has come yet, so the first one skips the gap test.
  if (_lastClick >= 0.0f && (now - _lastClick) * 1000.0f > static_cast<float>(time)) _clicks = 0;
  _lastClick = now;
  if (++_clicks < count) return;
  engine::Debug::Log("DoubleClick Detected! Count:" + std::to_string(_clicks), this);
  // Without this reset each further click within the time limit would open the panel again.
  _clicks = 0;
  Show();
}

void DialogTest::OnKernelLoaded() {
  BaseDialog::OnKernelLoaded();
  Wire(questDropDown, &DialogTest::ApplyQuest);
  Wire(achievementDropDown, &DialogTest::ApplyAchievement);
  Wire(testDropDown, &DialogTest::ApplyTest);
  engine::Ref<DialogTest> self(this);
  if (btnNewDay) {
    btnNewDay->onClick().AddListener([self] {
      if (self) self->TestNewDay();
    });
  }
  if (btnClearData) {
    btnClearData->onClick().AddListener([self] {
      if (self) self->ClearData();
    });
  }
}

void DialogTest::Wire(const DropDownItem& row, void (DialogTest::*apply)(const DropDownItem&)) {
  if (!row.button) return;
  engine::Ref<DialogTest> self(this);
  // The listener keeps the row's address, so `row` must be a member of this dialog, as the three
  // callers pass; a temporary would dangle by the time of the click.
  const DropDownItem* rowOfThis = &row;
  row.button->onClick().AddListener([self, rowOfThis, apply] {
    if (self) (self.Get()->*apply)(*rowOfThis);
  });
}

// Pairs the value at the selected position with the typed number. With values {10, 20}, selection
// 1 and text "5" give (20, 5); selection 2 gives nothing. A row without a dropdown counts as
// selection 0, one without an input fails.
template <class Value>
std::optional<std::pair<Value, int>> DialogTest::Read(const DropDownItem& row, const std::vector<Value>& values) {
  const int selected = row.dropdown ? row.dropdown->value() : 0;
  std::optional<int> number = row.input ? engine::ParseWholeNumber<int>(row.input->text()) : std::nullopt;
  if (!number || selected < 0 || selected >= static_cast<int>(values.size())) {
    engine::Debug::LogError(
        engine::Format("tovan : DialogTest: \"{0}\" is not a whole number or choice {1} has no value",
                       row.input ? row.input->text() : std::string(), selected));
    return std::nullopt;
  }
  return std::pair<Value, int>(values[static_cast<std::size_t>(selected)], *number);
}

void DialogTest::ApplyQuest(const DropDownItem& row) {
  if (auto read = Read(row, questValues)) FillQuest(read->first, read->second);
}

void DialogTest::ApplyAchievement(const DropDownItem& row) {
  if (auto read = Read(row, achievementValues)) FillAchievement(read->first, read->second);
}

void DialogTest::ApplyTest(const DropDownItem& row) {
  // Read comes first, so bad input is logged even when no game flow is current.
  auto read = Read(row, questValues2);
  IGameFlow* controller = IGameFlow::Current();
  if (read && controller) controller->DialogTest(static_cast<int>(read->first), read->second);
}

void DialogTest::ClearData() {
  ReactivePlayerData& player = PlayerData();
  player.dailyGiftChecked = false;
  // The flag is held in both the player's data and the day's record, so both are cleared.
  DailyData().dailyGiftChecked = false;
  player.gem.SetValue(0);
  player.bestScore.SetValue(0);
  for (int i = 0; i < player.CustomListSize(); ++i) player.GetCustomProperty(i).SetValue(0);
  // Sent last, so whoever listens reads the values already reset.
  SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
}

void DialogTest::TestNewDay() {
  DailyData().Clear();
  ReactivePlayerData& player = PlayerData();
  player.dailyGiftChecked = false;
  // Each call moves the gift on by one: progress 3 becomes 4, and 5 on a second call.
  ++player.dailyGiftProgress;
  SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
}

// A negative amount takes gems away. Unlike the other actions it sends no notify event.
void DialogTest::AddGem(int amount) { PlayerData().gem.SetValue(PlayerData().gem.Value() + amount); }

void DialogTest::FillAchievement(int key, int amount) {
  PlayerData().achievementData.Add(key, amount);
  SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
}

}  // namespace tovan

#endif
