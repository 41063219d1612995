// WinCoins: the coins a won level pays: the score its vehicles earned on the way out, which the level-clear banner
// is handed, granted as the win popup shows and counted into the gold there.
#pragma once

#include "platform/engine/ui/Text.h"
#include "ui/popups/BasePopup.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {
class ObservableView;
}

namespace Mobrix {

class WinCoins : public tovan::BasePopupDependency {
 public:
  TOVAN_TYPE(WinCoins, tovan::BasePopupDependency)

  /// The banner's binding that receives the level's score.
  engine::Ref<tovan::IndexBindingScript> earned;
  /// Optional: keeps saying what the level paid once the count has drained into the gold.
  engine::Ref<engine::ui::Text> earnedLine;

  /// A dependency of the win popup under `winPopup`, fed by `banner`'s first value.
  static WinCoins* Add(engine::Transform* winPopup, tovan::ObservableView& banner);

  /// Grants the earned coins at once (saved, with their earn log) and lets the popup count them into the gold.
  void OnShow() override;
};

}  // namespace Mobrix
