// PropertyAttribute: the base of the inspector annotations that fields carry; the editor reads them to draw a field,
// the running game only constructs them.
#pragma once

namespace engine {

class PropertyAttribute {
 public:
  virtual ~PropertyAttribute() = default;

 protected:
  PropertyAttribute() = default;
  PropertyAttribute(const PropertyAttribute&) = default;
  PropertyAttribute& operator=(const PropertyAttribute&) = default;
};

}  // namespace engine
