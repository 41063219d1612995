// IntRetrieverItem and IntValueRetriever: plain int and int-list values read by name from a component, the game
// controller, the application root or the game settings, on every read (the compare values of bindings and the
// targets of counting displays). Only declared members can be found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tovan {

class IntRetrieverItem {
 public:
  enum class DataEnumByName { View = 0, GameController = 1, RootView = 2, CurrentGameSetting = 3, GameSetting = 4 };

  DataEnumByName dataEnum = DataEnumByName::View;
  engine::Ref<engine::Component> view;
  std::string propertyName;

  /// The int member; the smallest int, with the error "not found <name> in <object>", when it is missing. A choice
  /// outside the list is a std::out_of_range.
  int GetValue() const;
  /// The int-list member; none, with the same error, when it is missing.
  std::optional<std::vector<int>> GetValues() const;
};

class IntValueRetrieverBase : public BaseFrameworkView {
 public:
  TOVAN_TYPE(IntValueRetrieverBase, BaseFrameworkView)

  virtual int operator[](int index) const = 0;
};

class IntValueRetriever : public IntValueRetrieverBase {
 public:
  TOVAN_TYPE(IntValueRetriever, IntValueRetrieverBase)

  std::vector<IntRetrieverItem> items;

  /// Item `index`'s value; an index outside the list is a std::out_of_range.
  int operator[](int index) const override;
  /// Every item's value, in order.
  std::vector<int> Values() const;
  /// Item `index`'s int list (empty when it is missing).
  std::vector<int> GetArrayInt(int index) const;
  /// Developer action: logs item `index`'s value.
  void LogCustomInt(int index) override;
};

}  // namespace tovan
