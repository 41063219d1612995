// BaseProductDialog: the show of a product and its one grant.
#include "ui/dialogs/BaseProductDialog.h"

#include <utility>
#include <vector>

#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"

namespace tovan {

void BaseProductDialog::Show(const tovan::Product& product) {
  ShowTrade(std::make_shared<Trade>(std::vector<tovan::Product>{}, product, std::nullopt, std::nullopt,
                                    /*claimed=*/false, /*spent=*/true));
}

void BaseProductDialog::ShowTrade(std::shared_ptr<Trade> trade) {
  // A trade still shown from an earlier request is granted before this one takes its place.
  Grant();
  _product = trade ? trade->Product() : std::nullopt;
  Show();
  // Kept only once shown: the show's own close-all hides this dialog for a moment, which must not grant it.
  _trade = std::move(trade);
  if (_product) OnShowProduct(*_product);
}

void BaseProductDialog::Grant() {
  std::shared_ptr<Trade> trade = std::exchange(_trade, nullptr);
  if (!trade || !trade->Claim()) return;
  PlayerData().Save();
  DailyData().Save();
}

void BaseProductDialog::OnDisable() {
  BaseDialog::OnDisable();
  Grant();
}

}  // namespace tovan
