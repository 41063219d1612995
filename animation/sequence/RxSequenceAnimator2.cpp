// RxSequenceAnimator2: a run walks the chosen list pass after pass; the timed actions write either the value for the
// current time and then wait (value first) or advance the time and then write (time first), and end on their exact
// end value.
#include "animation/sequence/RxSequenceAnimator2.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tovan {

namespace {

// Plays a list of action nodes as one coroutine. An entry point stores the list choice, and the
// run resolves that choice once, then takes each node through its delay, a validity check, the
// action and the closing delay. Instant actions finish within Perform, while timed ones hand Timed
// a pair of callbacks and are awaited. Injected positions are shared state: Inject must have
// stored them before a node that reads them comes up, or the check ends the run.
enum class Order { ValueFirst, TimeFirst };

/// `write` gets t / time (unclamped) each frame of the action; `end` writes the end value.
engine::Routine Timed(float time, Order order, std::function<void(float)> write, std::function<void()> end) {
  // The callbacks are taken by value, so they live in the coroutine frame across the waits. With
  // time 0 or less both loops are skipped, so nothing divides by zero and the end value is written
  // without waiting a frame.
  float t = 0.0f;
  // With time 0.1 and frames of 0.04, value first writes 0, 0.4 and 0.8, then the end value; time
  // first writes 0.4, 0.8 and 1.2, then the end value one frame later. A time-first callback must
  // therefore cope with a ratio above 1, which Lerp does by clamping.
  if (order == Order::ValueFirst) {
    while (t < time) {
      write(t / time);
      co_await engine::NextFrame{};
      t += engine::Time::deltaTime();
    }
  } else {
    while (t < time) {
      t += engine::Time::deltaTime();
      write(t / time);
      co_await engine::NextFrame{};
    }
  }
  end();
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float u) { return a + (b - a) * engine::Mathf::Clamp01(u); }

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Guards At, which checks neither the range nor the reference; call this first with the same list
// and index.
template <class T>
bool Has(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)];
}

template <class T>
T& At(const std::vector<engine::Ref<T>>& list, int index) {
  return *list[static_cast<size_t>(index)];
}

}  // namespace

// With two alternatives, choice 1 gives index 0, choice 2 gives index 1, and 3 or a negative
// choice gives null, which the run logs.
const RxSequenceNode2Collection* RxSequenceAnimator2::Node() const {
  if (_overrideNode == 0) return &action;
  if (_overrideNode < 0 || static_cast<size_t>(_overrideNode) > otherActions.size()) return nullptr;
  return &otherActions[static_cast<size_t>(_overrideNode - 1)];
}

// Replaces the whole earlier set. A node reads its value when its action begins, so a move already
// under way keeps its old target while later nodes see the new values.
RxSequenceAnimator2* RxSequenceAnimator2::Inject(std::vector<engine::Vector3> values) {
  _injectValues = std::move(values);
  return this;
}

// Resetting the choice keeps an earlier Animator_In2 from deciding which list plays here.
void RxSequenceAnimator2::Animator_In() {
  _overrideNode = 0;
  BaseRxAnimator::Animator_In();
}

// Goes straight to the base entry, because this class's own Animator_In would set the choice back
// to 0.
void RxSequenceAnimator2::Animator_In2(int overrideNode) {
  _overrideNode = overrideNode;
  BaseRxAnimator::Animator_In();
}

void RxSequenceAnimator2::TurnOff() {
  gameObject()->SetActive(false);
  for (const auto& object : turnOffs) {
    if (object) object->SetActive(false);
  }
}

engine::Vector3 RxSequenceAnimator2::Position() const {
  return isLocalPos ? transform()->localPosition() : transform()->position();
}

void RxSequenceAnimator2::SetPosition(engine::Vector3 position) {
  if (isLocalPos) {
    transform()->SetLocalPosition(position);
  } else {
    transform()->SetPosition(position);
  }
}

// Run after the node's opening delay and right before Perform, which indexes without checks of its
// own. A new action that reads an array needs a case here too.
bool RxSequenceAnimator2::Valid(const RxSequenceNode2& node) const {
  const int x = node.indexes.x;
  const auto injected = [this](int index) { return index >= 0 && static_cast<size_t>(index) < _injectValues.size(); };
  switch (node.action) {
    case RxSequenceAction2::MoveToTarget:
      // The parent is required because the target's world position is converted into the parent's
      // space.
      return rt ? Has(rtTargets, x) && rt->parent() != nullptr : Has(targets, x);
    case RxSequenceAction2::MoveToInject:
      return injected(x);
    case RxSequenceAction2::TriggerInjectScript:
      // Two indexes are in play: x picks the animator to place, y the injected position.
      return Has(triggersPos, x) && injected(node.indexes.y);
    case RxSequenceAction2::RunProgressScript:
      return Has(progressScripts, x) && (node.curve < 0 || static_cast<size_t>(node.curve) < curves.size());
    case RxSequenceAction2::SetProgressScript:
      return Has(progressScripts, x);
    case RxSequenceAction2::StartAnimation:
      return Has(anims, x);
    // Also lets through a value outside the enum, which Perform then rejects with an exception.
    default:
      return true;
  }
}

engine::Routine RxSequenceAnimator2::Perform(const RxSequenceNode2& node) {
  engine::Transform* self = transform();
  const engine::Vector3 end = node.value3;
  const int x = node.indexes.x;
  switch (node.action) {
    case RxSequenceAction2::SetPosition:
      SetPosition(end);
      co_return;
    case RxSequenceAction2::Move: {
      if (node.setStartValue) SetPosition(node.startValue);
      // Read after the optional jump, so the move starts from the start value when one is set and
      // otherwise from wherever the object stands.
      const engine::Vector3 start = Position();
      co_await Timed(
          node.time, Order::ValueFirst, [this, start, end](float u) { SetPosition(Lerp(start, end, u)); },
          [this, end] { SetPosition(end); });
      co_return;
    }
    case RxSequenceAction2::ScaleTo: {
      if (node.setStartValue) self->SetLocalScale(node.startValue);
      const engine::Vector3 start = self->localScale();
      co_await Timed(
          node.time, Order::ValueFirst, [self, start, end](float u) { self->SetLocalScale(Lerp(start, end, u)); },
          [self, end] { self->SetLocalScale(end); });
      co_return;
    }
    case RxSequenceAction2::RotateTo: {
      if (node.setStartValue) self->SetEulerAngles(node.startValue);
      const engine::Vector3 start = self->eulerAngles();
      co_await Timed(
          node.time, Order::ValueFirst, [self, start, end](float u) { self->SetEulerAngles(Lerp(start, end, u)); },
          [self, end] { self->SetEulerAngles(end); });
      co_return;
    }
    case RxSequenceAction2::TriggerActionTrue:
    case RxSequenceAction2::TriggerActionFalse:
      // An index past the toggles is allowed and does nothing.
      if (Has(triggers, x)) At(triggers, x).OnChanged(node.action == RxSequenceAction2::TriggerActionTrue);
      co_return;
    case RxSequenceAction2::MoveToTarget:
    case RxSequenceAction2::MoveToInject: {
      const bool toTarget = node.action == RxSequenceAction2::MoveToTarget;
      if (rt) {
        engine::ui::RectTransform* moved = rt.Get();
        // A start value applies to injected moves; toward a target the rectangle starts from its
        // present place.
        if (!toTarget && node.setStartValue) moved->SetAnchoredPosition(Flat(node.startValue));
        const engine::Vector2 anchored = moved->anchoredPosition();
        const engine::Vector3 start{anchored.x, anchored.y, 0.0f};
        // The goal is computed once, so a target that moves later is not followed. An injected
        // value is used as an anchored position as it stands: (100, 50) with an offset of (0, 20)
        // ends at (100, 70).
        const engine::Vector3 target = (toTarget ? moved->parent()->InverseTransformPoint(At(rtTargets, x).position())
                                                 : _injectValues[static_cast<size_t>(x)]) +
                                       end;
        co_await Timed(
            node.time, Order::TimeFirst,
            [moved, start, target](float u) { moved->SetAnchoredPosition(Flat(Lerp(start, target, u))); },
            [moved, target] { moved->SetAnchoredPosition(Flat(target)); });
      } else if (toTarget) {
        // Works in world space whatever isLocalPos says, since the target's position is a world
        // position too.
        const engine::Vector3 start = self->position();
        const engine::Vector3 target = At(targets, x).position() + end;
        co_await Timed(
            node.time, Order::ValueFirst, [self, start, target](float u) { self->SetPosition(Lerp(start, target, u)); },
            [self, target] { self->SetPosition(target); });
      } else {
        if (node.setStartValue) SetPosition(node.startValue);
        const engine::Vector3 start = Position();
        const engine::Vector3 target = _injectValues[static_cast<size_t>(x)] + end;
        co_await Timed(
            node.time, Order::TimeFirst, [this, start, target](float u) { SetPosition(Lerp(start, target, u)); },
            [this, target] { SetPosition(target); });
      }
      co_return;
    }
    case RxSequenceAction2::TriggerInjectScript: {
      RxSetPosAnimator& placed = At(triggersPos, x);
      // Activated and placed before it is played. SetPos adds the animator's own adjustment, so
      // the final place is injected value plus value3 plus adjustment. The sequence goes on
      // without waiting for that animator.
      placed.gameObject()->SetActive(true);
      const engine::Vector3 at = _injectValues[static_cast<size_t>(node.indexes.y)] + end;
      placed.SetPos(at.x, at.y, at.z)->Animator_In();
      co_return;
    }
    case RxSequenceAction2::RunProgressScript: {
      ProgressScript* progress = &At(progressScripts, x);
      if (node.setStartValue) progress->OnChanged(node.startValue.x);
      // Without a curve the raw ratio is published. Either way the last value is 1, even if the
      // curve ends elsewhere.
      const engine::AnimationCurve* curve = node.curve < 0 ? nullptr : &curves[static_cast<size_t>(node.curve)];
      co_await Timed(
          node.time, Order::ValueFirst,
          [progress, curve](float u) { progress->OnChanged(curve ? curve->Evaluate(u) : u); },
          [progress] { progress->OnChanged(1.0f); });
      co_return;
    }
    case RxSequenceAction2::SetProgressScript:
      At(progressScripts, x).OnChanged(end.x);
      co_return;
    case RxSequenceAction2::StartAnimation:
      At(anims, x).Animator_In();
      co_return;
  }
  throw std::out_of_range("sequence action " + std::to_string(static_cast<int>(node.action)));
}

engine::Routine RxSequenceAnimator2::ThisDoAnimate_In() {
  if (settings.deactiveAfterOut) Activate();
  // Resolved once per run, so a later change of the choice leaves this run on its list. The
  // reference below is held across waits, so the nodes must not be added or removed meanwhile.
  const RxSequenceNode2Collection* chosen = Node();
  if (!chosen || chosen->nodes.empty()) {
    engine::Debug::LogError("not valid nodes", gameObject());
    co_return;
  }
  const std::vector<RxSequenceNode2>& list = chosen->nodes;
  // Local to the run, so a new run plays the once nodes again.
  std::vector<bool> ranOnce(list.size(), false);
  // Tested between passes, not between nodes; an object that is inactive here plays no node at
  // all.
  while (gameObject()->activeInHierarchy()) {
    const std::uint64_t passStart = engine::Time::frameCount();
    for (size_t i = 0; i < list.size(); ++i) {
      const RxSequenceNode2& node = list[i];
      // Skips the node's delays as well. If nodes A, B and C have only A marked once, the second
      // pass is B, C.
      if (ranOnce[i]) continue;
      if (node.once) ranOnce[i] = true;
      if (node.delayBefore > 0.0f) co_await engine::WaitForSeconds{node.delayBefore};
      if (!Valid(node)) {
        engine::Debug::LogError("not valid nodes", gameObject());
        co_return;
      }
      co_await Perform(node);
      if (node.delayAfter > 0.0f) co_await engine::WaitForSeconds{node.delayAfter};
    }
    if (!loop) co_return;
    // A pass that spent no time would spin within the frame: it waits for the next one.
    if (engine::Time::frameCount() == passStart) co_await engine::NextFrame{};
  }
}

}  // namespace tovan
