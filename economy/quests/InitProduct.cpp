// InitProduct: the once-per-install grant.
#include "economy/quests/InitProduct.h"

#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

void InitProduct::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  if (disable) return;
  // The grant and its once-per-install mark are one step: a stop between them must not grant it again.
  ProgressSaves::Batch step;
  if (engine::PlayerPrefs::GetInt(key) == 0 && !notOnProduction) {
    Grant();
    PlayerData().Save();
  }
  ProgressSaves::SetMark(key, 1);
}

void InitProduct::LogCustom() { Grant(); }

void InitProduct::Grant() {
  for (const Product& product : products) PlayerData().Claim(product, true, false);
}

}  // namespace tovan
