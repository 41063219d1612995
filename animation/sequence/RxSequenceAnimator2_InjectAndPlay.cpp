// RxSequenceAnimator2_InjectAndPlay: the world-to-canvas conversion and the play.
#include "animation/sequence/RxSequenceAnimator2_InjectAndPlay.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/extensions/PositionExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Converts scene objects into injected canvas positions and starts a sequence animator with them.
// Both the play path and the developer entry go through this conversion first, and its empty
// result stops them before they touch the animator, so neither repeats the null check. Order
// matters: values are injected before the list is played, because the run reads them from the
// animator.
std::optional<std::vector<engine::Vector3>> RxSequenceAnimator2_InjectAndPlay::CanvasPositions(
    const std::vector<const engine::Transform*>& objects) {
  const auto* canvasRect = canvas ? canvas->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  // Holds the first missing piece in the order tested, so one message is logged even if several
  // are absent.
  const char* missing = nullptr;
  if (!anim) {
    missing = "a sequence animator";
  } else if (!cam) {
    missing = "a camera";
  } else if (!canvasRect) {
    missing = "a canvas rectangle";
  } else if (std::find(objects.begin(), objects.end(), nullptr) != objects.end()) {
    missing = "every object";
  }
  if (missing) {
    engine::Debug::LogError(std::string("the injected play needs ") + missing, gameObject());
    return std::nullopt;
  }
  const engine::Vector2 size = canvasRect->rect().size();
  std::vector<engine::Vector3> positions;
  positions.reserve(objects.size());
  for (const engine::Transform* object : objects) {
    const engine::Vector2 at = TovanExtensions::WorldToAnchorPos(cam.Get(), object->position(), size);
    positions.emplace_back(at.x, at.y, 0.0f);
  }
  return positions;
}

// An empty object list still plays, with the injected values cleared. The index is not checked
// here; the animator logs a choice it has no list for.
void RxSequenceAnimator2_InjectAndPlay::Play(const std::vector<const engine::Transform*>& objects, int i) {
  // Comes before the conversion, so this object is shown even when nothing can be played.
  gameObject()->SetActive(true);
  std::optional<std::vector<engine::Vector3>> positions = CanvasPositions(objects);
  if (!positions) return;
  anim->Inject(std::move(*positions))->Animator_In2(i);
}

void RxSequenceAnimator2_InjectAndPlay::Stop() {
  gameObject()->SetActive(false);
  if (anim) anim->StopAnim();
}

void RxSequenceAnimator2_InjectAndPlay::LogCustomInt(int value) {
  std::vector<const engine::Transform*> objects;
  for (const auto& object : tfs) objects.push_back(object.Get());
  std::optional<std::vector<engine::Vector3>> positions = CanvasPositions(objects);
  if (!positions) return;
  anim->Inject(std::move(*positions));
  const std::vector<engine::Vector3>& injected = anim->InjectValues();
  // The new values are already injected when this throws. With three objects, 0 to 2 are accepted.
  if (value < 0 || static_cast<size_t>(value) >= injected.size()) {
    throw std::out_of_range("injected position " + std::to_string(value) + " of " + std::to_string(injected.size()));
  }
  const engine::Vector3 at = injected[static_cast<size_t>(value)];
  if (auto* own = anim->gameObject()->GetComponent<engine::ui::RectTransform>()) own->SetAnchoredPosition({at.x, at.y});
}

// Returns without a log when a reference or the parent is absent.
void RxSequenceAnimator2_InjectAndPlay::LogCustom() {
  if (!rt || !target || !rt->parent()) return;
  const engine::Vector3 local = rt->parent()->InverseTransformPoint(target->position());
  rt->SetAnchoredPosition({local.x, local.y});
}

}  // namespace tovan
