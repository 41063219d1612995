// GUIContent: the label record of the editor's immediate-mode GUI (a text, as inspectors draw it).
#pragma once

#include <string>

namespace engine {

struct GUIContent {
  std::string text;

  bool operator==(const GUIContent& other) const = default;
};

}  // namespace engine
