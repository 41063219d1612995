// EventSystem: the pointer's frame, sorting the hits, and sending events to the handlers of objects.
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <numeric>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace engine::ui {
namespace {

// Routes one primary pointer to the handlers under it. The enabled event systems share the list
// below, and the last in it is current; only that one acts in Update. There the pointer's position
// is raycast and the front hit goes to Press, or on later frames to EnterAndExit, Drag and finally
// Release, in that order. All of these read and write the same _pointer, which handlers receive by
// reference and may change. Handlers are found by walking up from the hit object and called
// through Execute.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  static StaticReset reset([] { Systems().clear(); });
  return systems;
}

// Checked afresh at each use, so a component switched off by an earlier handler stops counting at
// once. A component that is not a Behaviour has no enabled state and counts while its object is
// active in the hierarchy.
template <class Handler>
bool Handles(Component* component) {
  if (!dynamic_cast<Handler*>(component)) return false;
  auto* behaviour = dynamic_cast<Behaviour*>(component);
  return behaviour ? behaviour->isActiveAndEnabled() : component->gameObject()->activeInHierarchy();
}

template <class Handler>
bool HasHandler(const GameObject* object) {
  return std::any_of(object->components().begin(), object->components().end(),
                     [](auto& component) { return Handles<Handler>(component.get()); });
}

/// Tells every active and enabled handler on `target`. Handlers may add components, disable each other or destroy
/// objects meanwhile, so they are gathered first and checked again before each call.
template <class Handler, class Call>
void Execute(GameObject* target, Call&& call) {
  if (!target) return;
  std::vector<Ref<Component>> handlers;
  for (auto& component : target->components()) {
    if (Handles<Handler>(component.get())) handlers.emplace_back(component.get());
  }
  for (auto& handler : handlers) {
    Component* component = handler.Get();
    if (!component || !Handles<Handler>(component)) continue;
    Guard::Run(component, [&] { call(*dynamic_cast<Handler*>(component)); });
  }
}

/// The element or its nearest ancestor with a handler of the kind.
template <class Handler>
GameObject* FindHandler(GameObject* element) {
  for (GameObject* at = element; at; at = at->parent()) {
    if (HasHandler<Handler>(at)) return at;
  }
  return nullptr;
}

// Only the nearest object with a handler hears the event; it does not travel on to further
// ancestors. That object is returned even if the call disabled its handler, and nullptr is
// returned when none was found.
template <class Handler, class Call>
GameObject* ExecuteUpward(GameObject* element, Call&& call) {
  GameObject* handler = FindHandler<Handler>(element);
  Execute<Handler>(handler, std::forward<Call>(call));
  return handler;
}

// An object counts as its own ancestor, so for a child and its parent the result is the parent.
// The result is nullptr when either argument is null or the two share no root.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent()) {
    for (GameObject* y = b; y; y = y->parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

// The request may sit on an ancestor instead of on the component or its own object, hence the walk
// to the root.
bool BeingDestroyed(const Component* component) {
  if (component->IsDestroyRequested()) return true;
  for (const GameObject* at = component->gameObject(); at; at = at->parent()) {
    if (at->IsDestroyRequested()) return true;
  }
  return false;
}

/// What decides which of two hits is on top.
struct DrawOrder {
  bool overlay = false;
  int sortingOrder = 0;
  const Camera* camera = nullptr;
  /// Sibling indices from the scene root down: a later path draws later.
  std::vector<int> path;

  explicit DrawOrder(const RaycastResult& hit) : sortingOrder(hit.sortingOrder) {
    if (GraphicRaycaster* module = hit.module.Get()) {
      Canvas* canvas = module->canvas();
      // The render mode is read from the root canvas, since the raycaster may sit on a nested one.
      // A hit whose raycaster is gone keeps the defaults: no overlay and no camera.
      overlay = canvas && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
      camera = module->eventCamera();
    }
    for (GameObject* at = hit.gameObject.Get(); at; at = at->parent())
      path.push_back(at->transform()->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
  }

  // Each test decides only when the two differ, otherwise the next one does. Equal orders answer
  // false both ways, as a strict ordering for the sort requires.
  bool IsAbove(const DrawOrder& other) const {
    if (overlay != other.overlay) return overlay;
    if (sortingOrder != other.sortingOrder) return sortingOrder > other.sortingOrder;
    if (camera && other.camera && camera != other.camera && camera->depth != other.camera->depth) {
      return camera->depth > other.camera->depth;
    }
    // A parent's path is a prefix of its child's, so {0, 2} compares less than {0, 2, 1} and the
    // child is on top; {0, 3} is above both.
    return std::lexicographical_compare(other.path.begin(), other.path.end(), path.begin(), path.end());
  }
};

}  // namespace

EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

// Deselect handlers run while the old object is still the selected one, select handlers once the
// new one is. A nested call from either is refused with an error, so the two notifications cannot
// interleave with another change.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (_selecting) {
    Debug::LogError("SetSelectedGameObject was called from a select or deselect handler; select after it returns",
                    this);
    return;
  }
  GameObject* old = _selected.Get();
  if (old == selected) return;
  _selecting = true;
  Execute<IDeselectHandler>(old, [](IDeselectHandler& handler) { handler.OnDeselect(); });
  _selected = selected;
  Execute<ISelectHandler>(selected, [](ISelectHandler& handler) { handler.OnSelect(); });
  _selecting = false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  results.clear();
  for (GraphicRaycaster* raycaster : GraphicRaycaster::all()) raycaster->Raycast(screenPoint, results);
  if (results.size() > 1) {
    // Each hit's order is worked out once, because it walks the hierarchy and the sort compares it
    // many times. Indices are sorted instead of the hits, and stably, so ties keep the order in
    // which the raycasters reported them.
    std::vector<DrawOrder> orders(results.begin(), results.end());
    std::vector<std::size_t> ranked(results.size());
    std::iota(ranked.begin(), ranked.end(), 0);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](std::size_t a, std::size_t b) { return orders[a].IsAbove(orders[b]); });
    std::vector<RaycastResult> sorted;
    sorted.reserve(results.size());
    for (std::size_t at : ranked) sorted.push_back(std::move(results[at]));
    results = std::move(sorted);
  }
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

bool EventSystem::IsPointerOverGameObject() const {
  if (!isActiveAndEnabled() || Input::touchCount() == 0) return false;
  Vector3 position = Input::mousePosition();
  // This overwrites the _hits that Update also fills. Update copies the front hit into _pointer
  // before it calls a handler, so asking from within a handler does not disturb the frame.
  RaycastAll(Vector2(position.x, position.y), _hits);
  return !_hits.empty();
}

void EventSystem::OnEnable() {
  // Erasing first keeps each system in the list once and moves a re-enabled one to the back, where
  // it becomes current.
  std::erase(Systems(), this);
  Systems().push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(Systems(), this);
  // On destruction the press is dropped silently: no up, end of drag, exit or deselect reaches
  // handlers.
  if (BeingDestroyed(this)) {
    _pointer = PointerEventData{};
    _tracking = false;
    return;
  }
  // With no target no click handler can match the pressed object, so the press ends with up, end
  // of drag and exit but no click.
  if (_tracking) Release(nullptr);
  SetSelectedGameObject(nullptr);
}

void EventSystem::Update() {
  if (current() != this) return;
  bool pressed = Input::GetMouseButtonDown(0);
  bool released = Input::GetMouseButtonUp(0);
  // Without a press under way the frame ends here, so no raycast is made and no hover is sent for
  // an idle pointer.
  if (!pressed && !_tracking) return;
  Vector3 mouse = Input::mousePosition();
  Vector2 position(mouse.x, mouse.y);
  // At a press the stored position belongs to the previous touch, so the difference would be a
  // false jump.
  _pointer.delta = pressed ? Vector2::zero() : position - _pointer.position;
  _pointer.position = position;
  RaycastAll(position, _hits);
  _pointer.pointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
  GameObject* target = _pointer.pointerCurrentRaycast.gameObject.Get();
  // A press frame does nothing else. If the button also went up in this frame, the next Update
  // finds it no longer held and releases then.
  if (pressed) {
    Press(target);
    return;
  }
  EnterAndExit(target);
  Drag();
  // The release frame's moves count before the release, so a drag ends where the finger left.
  if (released || !Input::GetMouseButton(0)) Release(target);
}

void EventSystem::Press(GameObject* target) {
  PointerEventData& pointer = _pointer;
  _tracking = true;
  // The state left from the last press is reset before any handler runs. A handler told of the
  // potential drag may clear useDragThreshold, and Drag then begins at the first movement.
  pointer.eligibleForClick = true;
  pointer.dragging = false;
  pointer.useDragThreshold = true;
  pointer.pressPosition = pointer.position;
  pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
  // This comes before the down event, so a selection made by a down handler is not cleared by the
  // same press.
  DeselectIfPressedElsewhere(target);
  EnterAndExit(target);
  GameObject* pressed =
      ExecuteUpward<IPointerDownHandler>(target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
  // An object that handles clicks but not downs still becomes the pressed object and can be
  // clicked at the release.
  pointer.pointerPress = pressed ? pressed : FindHandler<IPointerClickHandler>(target);
  pointer.rawPointerPress = target;
  pointer.pointerDrag = FindHandler<IDragHandler>(target);
  Execute<IInitializePotentialDragHandler>(pointer.pointerDrag.Get(), [&](IInitializePotentialDragHandler& handler) {
    handler.OnInitializePotentialDrag(pointer);
  });
}

void EventSystem::Release(GameObject* target) {
  PointerEventData& pointer = _pointer;
  GameObject* pressed = pointer.pointerPress.Get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
  // The click handler is looked up after the up event, so a control that its up handler disabled
  // gets no click. Releasing over a child of the pressed object still clicks, since the search
  // walks up to it.
  if (pressed && pointer.eligibleForClick && pressed == FindHandler<IPointerClickHandler>(target)) {
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(pointer); });
  }
  pointer.eligibleForClick = false;
  pointer.pointerPress = nullptr;
  pointer.rawPointerPress = nullptr;
  if (pointer.dragging) {
    Execute<IEndDragHandler>(pointer.pointerDrag.Get(), [&](IEndDragHandler& handler) { handler.OnEndDrag(pointer); });
  }
  pointer.dragging = false;
  pointer.pointerDrag = nullptr;
  EnterAndExit(nullptr);
  _tracking = false;
}

void EventSystem::Drag() {
  PointerEventData& pointer = _pointer;
  GameObject* dragged = pointer.pointerDrag.Get();
  // A still pointer sends no drag events, even in the middle of a drag.
  if (!dragged || pointer.delta.sqrMagnitude() <= 0.0f) return;
  if (!pointer.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold);
    // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 100,
    // which is not below 100, so the drag begins.
    if (pointer.useDragThreshold && (pointer.position - pointer.pressPosition).sqrMagnitude() < threshold * threshold) {
      return;
    }
    // Begin handlers still see dragging as false; the first OnDrag follows in the same frame.
    Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer); });
    pointer.dragging = true;
  }
  // After the first takeover pointerPress is null, so later frames pass through here without
  // telling anyone.
  if (pointer.pointerPress.Get() != dragged) {
    // The drag takes over from a pressed control: it is let go without a click.
    Execute<IPointerUpHandler>(pointer.pointerPress.Get(),
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(dragged, [&](IDragHandler& handler) { handler.OnDrag(pointer); });
}

void EventSystem::EnterAndExit(GameObject* target) {
  PointerEventData& pointer = _pointer;
  auto exit = [&](GameObject* object) {
    Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer); });
  };
  // Without an old object there is no common ancestor to compare with, so everything still hovered
  // gets its exit first. The loop runs over a copy because exit handlers can reach the hovered
  // list through the event data.
  if (!target || !pointer.pointerEnter) {
    for (auto& hovered : std::vector<Ref<GameObject>>(pointer.hovered)) exit(hovered.Get());
    pointer.hovered.clear();
    if (!target) {
      pointer.pointerEnter = nullptr;
      return;
    }
  }
  GameObject* old = pointer.pointerEnter.Get();
  if (old == target) return;
  // Objects above both places keep their hover. Moving from an icon to a label in the same button
  // exits the icon and enters the label, and the button hears nothing.
  GameObject* common = CommonAncestor(old, target);
  for (GameObject* at = old; at && at != common; at = at->parent()) {
    exit(at);
    std::erase_if(pointer.hovered, [at](const Ref<GameObject>& hovered) { return !hovered || hovered == at; });
  }
  pointer.pointerEnter = target;
  for (GameObject* at = target; at && at != common; at = at->parent()) {
    Execute<IPointerEnterHandler>(at, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer); });
    // Added after its handlers ran, so during OnPointerEnter the list does not yet hold the object
    // itself.
    pointer.hovered.emplace_back(at);
  }
}

void EventSystem::DeselectIfPressedElsewhere(GameObject* target) {
  // The nearest select handler stands for the press, so pressing a child of the selected object
  // keeps the selection.
  if (FindHandler<ISelectHandler>(target) != _selected.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine::ui
