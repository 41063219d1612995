/*
 * Outlines a set of meshes by writing a colour and a width to each one, both read from a single
 * static that all outlines share. A changed shared setting reaches a mesh only at its next
 * Trigger.
 */
#include "game/puzzle/MyOutline.h"

#include "platform/engine/Statics.h"

namespace Mobrix {
namespace {

struct SharedOutline {
  engine::Color color = engine::Color::white();
  float width = 2.0f;
};

SharedOutline& Shared() {
  static SharedOutline shared;
  static engine::StaticReset once([] { shared = SharedOutline{}; });
  return shared;
}

}  // namespace

engine::Color MyOutline::SharedColor() { return Shared().color; }

float MyOutline::SharedWidth() { return Shared().width; }

void MyOutline::SetShared(engine::Color color, float width) { Shared() = {color, width}; }

void MyOutline::LoadComponent() {
  renderers.clear();
  for (engine::MeshRenderer* mesh : GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(mesh);
}

void MyOutline::Trigger(bool val) {
  // The children are searched on first use when LoadComponent has not run; a list that stays empty
  // is searched again at each toggle.
  if (renderers.empty()) LoadComponent();
  for (const engine::Ref<engine::MeshRenderer>& mesh : renderers) {
    if (!mesh) continue;
    mesh->outlineColor = SharedColor();
    mesh->outlineWidth = val ? SharedWidth() : 0.0f;
  }
}

void MyOutLineShared::Awake() { MyOutline::SetShared(outlineColor, outlineWidth); }

}  // namespace Mobrix
