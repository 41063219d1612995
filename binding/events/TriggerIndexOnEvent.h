// TriggerIndexOnEvent: pushes an int to binding scripts when a chosen game main event arrives on the bus.
#pragma once

#include <vector>

#include "binding/sources/IntValueRetriever.h"
#include "kernel/events/GameEvents.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseIndexPropertySource;
class IndexBindingScript;

class TriggerIndexOnEventBase : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TriggerIndexOnEventBase, BaseFrameworkView)

  /// NOTE: only the first entry is compared with an event; later entries have no effect.
  std::vector<GameMainEvent> onEvents;
  std::vector<engine::Ref<IndexBindingScript>> bindings;
  /// Ignore events while the view's object is inactive in the hierarchy.
  bool onlyWhenActiveInHierarchy = false;

  /// The value pushed.
  virtual int Value() = 0;

 protected:
  /// The base step, then follows the bus's game main events for the view's life.
  void Register() override;

 private:
  void OnEvent(GameMainEvent event);
};

/// The value comes from a property source, else from an int retriever item.
class TriggerIndexOnEvent : public TriggerIndexOnEventBase {
 public:
  TOVAN_TYPE(TriggerIndexOnEvent, TriggerIndexOnEventBase)

  engine::Ref<BaseIndexPropertySource> source;
  /// Read when `source` is not set.
  IntRetrieverItem source2;

  /// The source's current value (0, with an error log, when it offers no property); without a source, source2's.
  int Value() override;
};

}  // namespace tovan
