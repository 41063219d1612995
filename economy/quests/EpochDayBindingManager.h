// EpochDayBindingManager: switches scene art by date ranges of the year: its bindings receive the index of the last
// range that holds today (the day of the year with the developer offset), or 0.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

struct EpochBinding {
  /// A label.
  std::string key;
  /// First and last day of the year, both included.
  std::array<int, 2> dateRange{};

  bool Contains(int day) const { return dateRange[0] <= day && day <= dateRange[1]; }
};

class EpochDayBindingManager : public BaseFrameworkView {
 public:
  TOVAN_TYPE(EpochDayBindingManager, BaseFrameworkView)

  std::vector<EpochBinding> data;
  IndexBindingList bindings;

  /// The last entry of `data` that holds `day`, if any.
  std::optional<int> IndexOf(int day) const;

 protected:
  void Register() override;
};

}  // namespace tovan
