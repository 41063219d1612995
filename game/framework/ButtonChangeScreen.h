// ButtonChangeScreen: shows a screen, by its number or its class name; it may first clear the game, ask for an
// interstitial once the screen has been visited often enough, and set a popup for the screen to show first.
#pragma once

#include <string>

#include "binding/buttons/BaseButton.h"
#include "platform/core/EnumTable.h"
#include "ui/popups/InScreenPopupEnum.h"
#include "widgets/screen/ScreenEnum.h"

namespace tovan {

class BaseScreen;

/// How the target screen is told which popup to show first.
TOVAN_ENUM(SetPreShowPopup, int, No = 0, ByEnum = 1, ByName = 2)

class ButtonChangeScreen : public BaseButton {
 public:
  TOVAN_TYPE(ButtonChangeScreen, BaseButton)

  /// ByName (-1) names the screen by screenClassName.
  ScreenEnum key = ScreenEnum::Home;
  std::string screenClassName;
  bool transition = true;
  bool clearGame = false;
  /// Count the visits (the preference "count_visit_screen_<key>") and ask for an interstitial past visitCondition.
  bool showInters = false;
  std::string showIntersLog;
  bool conditionLevel = true;
  int visitCondition = 0;
  tovan::SetPreShowPopup setPreShowPopup = tovan::SetPreShowPopup::No;
  InScreenPopupEnum popupEnum = InScreenPopupEnum::Close;
  std::string popupName;

  /// The preamble, one more visit with showInters, then Show.
  void OnClick() override;
  /// Shows the screen (after the interstitial, the game clear and the pre-show popup); the screen shown, or none.
  BaseScreen* Show();
  /// The visits counted so far.
  int VisitCount() const;

 private:
  std::string VisitKey() const;
};

}  // namespace tovan
