// EpochDayBindingManager: today's range, once at registration.
#include "economy/quests/EpochDayBindingManager.h"

#include "common/extensions/DateExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace tovan {

std::optional<int> EpochDayBindingManager::IndexOf(int day) const {
  for (int i = static_cast<int>(data.size()) - 1; i >= 0; --i) {
    if (data[static_cast<std::size_t>(i)].Contains(day)) return i;
  }
  return std::nullopt;
}

void EpochDayBindingManager::Register() {
  BaseFrameworkView::Register();
  const std::optional<int> index = IndexOf(TovanExtensions::GetEpochDayOfYear());
  TovanExtensions::OnChanged(bindings, index.value_or(0));
  if (!index) return;
  // Which art each binding was given goes to the developers' log; a date range is no error.
  for (const engine::Ref<IndexBindingScript>& binding : bindings) {
    if (!binding) continue;
    const IndexBindingScript& script = *binding.Get();
    engine::Debug::Log(script.name() + " (" + engine::ShortTypeName(typeid(script)) + ") " + std::to_string(*index));
  }
}

}  // namespace tovan
