// SceneObjectExtensions: the transform and scene-object helpers.
#include "common/extensions/SceneObjectExtensions.h"

#include "platform/engine/Device.h"
#include "platform/engine/Object.h"
#include "platform/engine/render/Animator.h"

namespace tovan::TovanExtensions {
namespace {

// Changes transforms and scene objects in place and keeps no state of its own. The coordinate
// setters share two read-change-write templates, one for world and one for local space, and both
// child-destroying functions share one backward walk. The active-child queries test a child's own
// flag, so a child under an inactive parent can still count.
void DestroyObject(engine::GameObject* object, bool immediately) {
  if (immediately) {
    engine::Object::DestroyImmediate(object);
  } else {
    // The deferred form leaves the object in place until the end of the frame, so children
    // destroyed this way still show up in child counts until then.
    engine::Object::Destroy(object);
  }
}

template <class Change>
void ChangePosition(engine::Transform* tf, Change change) {
  // The position is read as a copy, so it has to be written back for the change to reach the
  // transform.
  engine::Vector3 position = tf->position();
  change(position);
  tf->SetPosition(position);
}

template <class Change>
void ChangeLocalPosition(engine::Transform* tf, Change change) {
  engine::Vector3 position = tf->localPosition();
  change(position);
  tf->SetLocalPosition(position);
}

}  // namespace

void SetActiveAll(const std::vector<engine::GameObject*>& objects, bool value) {
  for (engine::GameObject* object : objects) object->SetActive(value);
}

void Release(engine::Transform* tf, bool deactivate) {
  tf->SetParent(nullptr, true);
  // Hiding touches only the object's own flag, after the detach, so the former parent is
  // unaffected.
  if (deactivate) tf->gameObject()->SetActive(false);
}

void SetX(engine::Transform* tf, float x) {
  ChangePosition(tf, [x](engine::Vector3& p) { p.x = x; });
}
void SetY(engine::Transform* tf, float y) {
  ChangePosition(tf, [y](engine::Vector3& p) { p.y = y; });
}
void SetZ(engine::Transform* tf, float z) {
  ChangePosition(tf, [z](engine::Vector3& p) { p.z = z; });
}
void SetLocalX(engine::Transform* tf, float x) {
  ChangeLocalPosition(tf, [x](engine::Vector3& p) { p.x = x; });
}
void SetLocalY(engine::Transform* tf, float y) {
  ChangeLocalPosition(tf, [y](engine::Vector3& p) { p.y = y; });
}
void SetLocalZ(engine::Transform* tf, float z) {
  ChangeLocalPosition(tf, [z](engine::Vector3& p) { p.z = z; });
}

void DestroyAllChildren(engine::Transform* transform, bool immediately) {
  // No child pointer equals null, so nothing is spared.
  DestroyAllChildrenExcept(transform, nullptr, immediately);
}

void DestroyAllChildrenExcept(engine::Transform* transform, const engine::Transform* except, bool immediately) {
  // From the last child down, so destroying one now does not move the children still to visit.
  for (int i = transform->childCount() - 1; i >= 0; --i) {
    engine::Transform* child = transform->GetChild(i);
    // The exception is matched by pointer among direct children only; passing a deeper descendant
    // does not save it, as it goes with its destroyed ancestor.
    if (child != except) DestroyObject(child->gameObject(), immediately);
  }
}

int ChildCountActive(const engine::Transform* t) {
  int count = 0;
  for (int i = 0; i < t->childCount(); ++i) {
    if (t->GetChild(i)->gameObject()->activeSelf()) ++count;
  }
  return count;
}

engine::Transform* GetActiveChild(const engine::Transform* t, int i) {
  for (int index = 0; index < t->childCount(); ++index) {
    engine::Transform* child = t->GetChild(index);
    if (!child->gameObject()->activeSelf()) continue;
    // The index counts down on active children only. With flags on, off, on and `i` 1, the first
    // child lowers it to 0, the second is skipped and the third is returned. A negative `i` finds
    // nothing.
    if (i-- == 0) return child;
  }
  return nullptr;
}

void ResetAllAnimatorTriggers(engine::Animator* animator) {
  for (const engine::AnimatorControllerParameter& parameter : animator->parameters()) {
    // Parameters of other types keep their values.
    if (parameter.type == engine::AnimatorControllerParameterType::Trigger) animator->ResetTrigger(parameter.name);
  }
}

// Only heights are compared, so a safe area reduced in width alone gives false.
bool HaveNotch() { return engine::Screen::safeArea().height < static_cast<float>(engine::Screen::height()); }

engine::Vector2 GetXzVector2(const engine::Transform* tf, bool world) {
  engine::Vector3 position = world ? tf->position() : tf->localPosition();
  // The result's y holds the transform's z.
  return {position.x, position.z};
}

}  // namespace tovan::TovanExtensions
