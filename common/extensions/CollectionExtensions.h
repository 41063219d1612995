// CollectionExtensions: level lists with a repeating tail (the remote-configured levels of the no-ads pack and the
// rate-us request) and the check for absent entries of editor-set lists.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace engine {
class Object;
}

namespace tovan::TovanExtensions {

/// The repeat step of a level list: 0 when empty, the only element of a one-element list, else the last element
/// minus the one before it.
int GetRepeatValue(std::span<const int> arr);
/// True when the list holds `compareValue`; else, with `loopLastValue`, when it lies above the last element by a
/// whole multiple of the repeat step (never for a step of 0 or an empty list).
bool IsListContains(std::span<const int> listValue, int compareValue, bool loopLastValue);

/// Logs an error for each absent entry (its type, position and `listName`) and tells whether there was one.
/// `P` is anything that reads false when absent: a pointer or an engine::Ref.
template <class P>
bool AnyNull(std::span<const P> list, std::string_view listName, const engine::Object* focus = nullptr) {
  bool any = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]) continue;
    any = true;
    const std::string type = engine::ShortTypeName(typeid(std::remove_cvref_t<decltype(*list[i])>));
    engine::Debug::LogError(engine::Format("{0} at {1} of {2} is missing", type, i, listName), focus);
  }
  return any;
}

}  // namespace tovan::TovanExtensions
