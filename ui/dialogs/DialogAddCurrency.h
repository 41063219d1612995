// DialogAddCurrency: the currency-gain dialog for gold and diamonds: it shows the amount, flies coins to the screen's
// gold or gem counter, counts the amount down to 0, grants the product while it counts and closes itself, saving the
// player record.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/dialogs/BaseProductDialog.h"

namespace tovan {

class BaseRxAnimator;
class TweenDisplayText;
class TweenGemController;

class DialogAddCurrency : public BaseProductDialog {
 public:
  TOVAN_TYPE(DialogAddCurrency, BaseProductDialog)

  /// The counting text: set to the amount, then counted to 0.
  engine::Ref<TweenDisplayText> tweenText;
  std::vector<engine::Ref<BaseRxAnimator>> inAnims;
  std::vector<engine::Ref<BaseRxAnimator>> inThenOutAnims;
  /// Scaled seconds from the show.
  float delayToCountDown = 0.5f;
  float delayToGemAnim = 0.5f;
  float delayToAddCoinText = 0.3f;
  float delayToClose = 0.25f;
  /// The shortest count the close waits for.
  float minCountDown = 0.5f;
  /// Starts the flying coins toward the counter; hidden when the screen has no counter for the product.
  engine::Ref<TweenGemController> gemAnimation;

  void TestDiamond(int amount);
  void TestGold(int amount);

 protected:
  void OnShowProduct(const tovan::Product& product) override;
  void OnDisable() override;

 private:
  void CountDown();

  /// The pending steps of the running show.
  rx::CompositeDisposable _steps;
};

}  // namespace tovan
