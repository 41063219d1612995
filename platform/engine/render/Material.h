// Material: the look of a renderer as named colours and floats, which the system sets and the host reads.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

/// A value type: a renderer's own material is a copy of its shared one (Renderer::material).
class Material {
 public:
  /// The colour property that `color()` names.
  static constexpr std::string_view kMainColor = "_Color";

  explicit Material(std::string name = "Default-Material") : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// The main colour; white until set.
  Color color() const;
  void SetColor(Color color) { SetColor(kMainColor, color); }

  void SetColor(std::string_view property, Color color);
  /// The colour of that name; white (the main colour) or clear (any other) when it was never set.
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  /// 0 when it was never set.
  float GetFloat(std::string_view property) const;
  /// True once a colour or float of that name has been set.
  bool HasProperty(std::string_view property) const;

 private:
  template <class T>
  using Properties = std::vector<std::pair<std::string, T>>;

  std::string _name;
  Properties<Color> _colors;
  Properties<float> _floats;
};

}  // namespace engine
