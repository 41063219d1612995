// IndexPropertySourceRetriever: the working retriever view. It follows its property as its PropertyBindTime flags
// say (every change, every enable, chosen universal and game main events) and fans each value out to its binding,
// toggle, counting-display and on/off lists.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BaseIndexPropertySourceRetriever.h"
#include "kernel/events/GameEvents.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexPropertyChangeScriptBase;
class TweenDisplayScript;

using ChangeScriptList = std::vector<engine::Ref<IndexPropertyChangeScriptBase>>;
using TweenDisplayList = std::vector<engine::Ref<TweenDisplayScript>>;
using GameObjectList = std::vector<engine::Ref<engine::GameObject>>;

/// The display lists of one retriever.
struct IndexPropertySourceRetrieverModelBind {
  IndexBindingList bindings;
  ChangeScriptList changeScripts;
  ToggleList toggleBindings;
  TweenDisplayList tweenScripts;
  ToggleList toggleOnEnableBindings;
  GameObjectList whenOn;
  GameObjectList whenOff;
};

/// The universal-event keys and game main events that re-push a value (each at most once per event).
struct RePushEvents {
  std::vector<int> bindInUniversalEvents;
  std::vector<GameMainEvent> gameMainEvents;

  /// Subscribes the lists `bind` asks for, running `push` on a match, tied to `owner`.
  void SubscribeFor(PropertyBindTime bind, BaseView& owner, std::function<void()> push) const;
};

/// The display lists (bindings, changeScripts, toggleBindings, tweenScripts, toggleOnEnableBindings, whenOn, whenOff)
/// are its own members.
class IndexPropertySourceRetriever : public BaseIndexPropertySourceRetriever,
                                     public IndexPropertySourceRetrieverModelBind,
                                     public RePushEvents {
 public:
  TOVAN_TYPE(IndexPropertySourceRetriever, BaseIndexPropertySourceRetriever)

  PropertyBindTime bind = PropertyBindTime::AlwaysSubscribe;

  /// The fan-out; nothing while the property is unresolved.
  virtual void UpdateData(int value);
  /// Developer actions: writes or logs the property.
  void TestChange(int value);
  void Log(int value);

 protected:
  /// The base step; with AlwaysSubscribe, follows the property.
  void Register() override;
  /// With AlwaysSubscribe or OnEnable, pushes the current value (without waiting for the kernel).
  void OnEnable() override;
  /// Hands the property to the change scripts, subscribes again when it has only now resolved, and follows the
  /// event lists.
  void OnKernelLoaded() override;
  /// UpdateData with the property's current value, when there is one.
  void PushCurrent();

 private:
  /// Follows the property once it resolves; false while it does not.
  bool TrySubscribe();

  bool _subscribed = false;
};

/// Gives `value` to the lists in order: the on-enable toggles get `boolView`, the bindings the value, the toggles the
/// value (as an int with `intToggles`, else as on when non-zero), the counting displays count to it, the whenOn
/// objects are active when it is non-zero and the whenOff objects when it is zero. Missing entries are skipped.
void FanOut(const IndexPropertySourceRetrieverModelBind& lists, int value, bool boolView, bool intToggles);

}  // namespace tovan
