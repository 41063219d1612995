// ScriptableObject: a data asset, an engine object that lives outside any scene; TextAsset holds a text file's text.
#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace engine {

/// The base of data assets (settings, catalogues, defaults). Whoever loads an asset owns it; scene objects refer to
/// it through a Ref, which reads null once the asset is gone.
class ScriptableObject : public Object {
 public:
  TOVAN_TYPE(ScriptableObject, Object)
};

/// A text file brought in as an asset (JSON defaults, level lists).
class TextAsset : public ScriptableObject {
 public:
  TOVAN_TYPE(TextAsset, ScriptableObject)

  TextAsset() = default;
  explicit TextAsset(std::string content) : text(std::move(content)) {}

  std::string text;
};

}  // namespace engine
