// Renderer: the base of what the host draws: enabled, material, sorting layer and order, and world bounds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/render/Material.h"
#include "platform/math/Color.h"

namespace engine {

/// Whether a renderer casts shadows; the host draws none, so it is data the system sets and reads.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Data that the system sets and the host draws; a disabled renderer, or one on an inactive object, is not drawn.
class Renderer : public Behaviour {
 public:
  TOVAN_TYPE(Renderer, Behaviour)

  /// May be shared by many renderers; nullptr draws with a default material.
  std::shared_ptr<Material> sharedMaterial;
  /// A SortingLayer name.
  std::string sortingLayerName = "Default";
  /// Higher orders draw in front within a sorting layer.
  int sortingOrder = 0;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  /// A line this many pixels wide drawn around the shape in `outlineColor`; none at 0.
  float outlineWidth = 0.0f;
  Color outlineColor = Color::white();

  /// This renderer's own material: on first use a copy of the shared one (named "<name> (Instance)") replaces it,
  /// so changes reach this renderer alone. A shared material set after that is copied again at the next use.
  Material& material();
  /// This renderer's own material becomes a copy of `material`, named "<name> (Instance)".
  void SetMaterial(const Material& material);
  /// Every material slot of the mesh in order, slot 0 being `sharedMaterial`; one slot until more are set.
  std::vector<std::shared_ptr<Material>> sharedMaterials() const;
  /// Slot 0 goes to `sharedMaterial`; an empty list leaves the one slot without a material.
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// The world-space box the drawing covers.
  virtual Bounds bounds() const = 0;

 private:
  /// The copy made for this renderer; while sharedMaterial is something else, that is not ours to change.
  std::weak_ptr<Material> _instance;
  /// The slots after the first.
  std::vector<std::shared_ptr<Material>> _moreMaterials;
};

}  // namespace engine
