// DialogTest: the developer panel of developer builds: quest, achievement and game test rows, a new day, clearing
// the player's progress and adding gems. Release builds leave it out.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "ui/dialogs/BaseDialog.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
}  // namespace engine::ui

namespace tovan {

class AdsInstance;

/// What the game's own test row does with its number.
TOVAN_ENUM(DialogTestEnum, int, AddScore = 0, SpawnBlock = 1)

/// A choice, a number to type and the button that applies it.
struct DropDownItem {
  engine::Ref<engine::ui::Dropdown> dropdown;
  engine::Ref<engine::ui::InputField> input;
  engine::Ref<engine::ui::Button> button;
};

class DialogTest : public BaseDialog {
 public:
  TOVAN_TYPE(DialogTest, BaseDialog)

  DropDownItem questDropDown;
  DropDownItem achievementDropDown;
  DropDownItem testDropDown;
  /// Shown only while the ad network serves test ads; a burst of `count` clicks opens the panel.
  engine::Ref<engine::ui::Button> btnShow;
  engine::Ref<engine::ui::Button> btnNewDay;
  engine::Ref<engine::ui::Button> btnClearData;
  engine::Ref<AdsInstance> admob;
  int count = 2;
  /// Milliseconds without a click that end a burst.
  int time = 1000;
  std::vector<std::string> questNames;
  std::vector<int> questValues;
  std::vector<std::string> achievementNames;
  std::vector<int> achievementValues;
  std::vector<std::string> questNames2;
  std::vector<DialogTestEnum> questValues2;

  /// Clears the daily-gift flags, the gems, the best score and the player's custom properties; badges refresh.
  void ClearData();
  /// A fresh day record and one more day of the daily gift; badges refresh.
  void TestNewDay();
  void AddGem(int amount);
  void FillAchievement(int key, int amount);
  /// One click of the show button; a burst of `count` shows the panel.
  void OnShowClick();

 protected:
  void Register() override;
  void OnKernelLoaded() override;

 private:
  /// The row's selection and typed number, or nothing (logged) when the text is not a whole number or the selection
  /// has no value.
  template <class Value>
  static std::optional<std::pair<Value, int>> Read(const DropDownItem& row, const std::vector<Value>& values);
  void Wire(const DropDownItem& row, void (DialogTest::*apply)(const DropDownItem&));
  void ApplyQuest(const DropDownItem& row);
  void ApplyAchievement(const DropDownItem& row);
  void ApplyTest(const DropDownItem& row);

  int _clicks = 0;
  float _lastClick = -1.0f;
};

}  // namespace tovan

#endif
