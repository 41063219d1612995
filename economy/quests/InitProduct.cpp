// InitProduct: the once-per-install grant.
#include "economy/quests/InitProduct.h"

#include "kernel/data/ReactivePlayerData.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

void InitProduct::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  if (disable) return;
  if (engine::PlayerPrefs::GetInt(key) == 0 && !notOnProduction) {
    Grant();
    PlayerData().Save();
  }
  engine::PlayerPrefs::SetInt(key, 1);
}

void InitProduct::LogCustom() { Grant(); }

void InitProduct::Grant() {
  for (const Product& product : products) PlayerData().Claim(product, true, false);
}

}  // namespace tovan
