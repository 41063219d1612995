// Font: a text font asset by name; texts share it and the host draws with the face of that name when it has one.
#pragma once

#include <string>
#include <utility>

namespace engine::ui {

class Font {
 public:
  explicit Font(std::string name) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }

 private:
  std::string _name;
};

}  // namespace engine::ui
