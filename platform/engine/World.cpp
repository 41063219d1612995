// World: ownership, lifecycle and the frame order.
#include "platform/engine/World.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {
// Set by the constructor and cleared at the end of the destructor. Current() and CurrentOrNull()
// read it, so hooks that run during teardown can still reach the world.
World* current = nullptr;
}

// A load or unload waiting for RunSceneRequests. `frame` holds the frame count at the request,
// which decides whether a load may finish in the first pass that sees it. An unload finds its
// scene by `buildIndex`, and its `mode` is not read.
struct World::SceneRequest {
  enum class Kind { Load, Unload } kind;
  std::string name;
  LoadSceneMode mode;
  int buildIndex;
  std::shared_ptr<AsyncOperation> operation;
  std::uint64_t frame;
};

World::World() {
  // Thrown before `current` is touched. A constructor that throws runs no destructor, so the
  // existing world stays current.
  if (current) throw std::logic_error("only one World may exist at a time");
  current = this;
  Time::Reset();
  // One scene is there from the start, so activeScene() and CreateObject have a scene to use
  // before any load. Its index of -1 matches no registered builder.
  _scenes.push_back(std::make_unique<Scene>("Untitled", -1));
  _activeScene = _scenes.back().get();
}

World::~World() {
  // Everything goes as at quitting: OnDisable and OnDestroy for every object, then the memory.
  _timers.CancelAll();
  // Objects go while `current`, the runners and the Scene records still exist, because OnDisable
  // and OnDestroy may use them. The records are freed only after both kinds of scene are empty.
  for (auto& scene : _scenes) DestroySceneObjects(*scene);
  DestroySceneObjects(_dontDestroyScene);
  _routines.StopAll();
  _microRoutines.StopAll();
  _scenes.clear();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("no World exists: create an engine::World first");
  return *current;
}

World* World::CurrentOrNull() { return current; }

// A snapshot in load order, without the DontDestroyOnLoad scene. The pointers are owned by the
// world and end when their scene is unloaded.
std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> scenes;
  for (auto& scene : _scenes) scenes.push_back(scene.get());
  return scenes;
}

// ---------------------------------------------------------------- the frame

void World::Step(float unscaledDeltaSeconds) {
  _inFrame = true;
  _pastEndOfFrame = false;
  Time::Advance(unscaledDeltaSeconds);
  // With a fixed clock, time moves only here, by the delta that Time holds after its own Advance
  // rather than by the raw argument.
  if (Clock::IsFixed()) Clock::Advance(Time::unscaledDeltaTime());
  Dispatcher::Drain();
  FrameHooks::Run(FramePhase::Input);
  FrameHooks::Run(FramePhase::Physics);
  // Starts come before updates, so a behaviour enabled before this point gets Start and its first
  // Update in the same frame. One enabled later in the frame is skipped by LateUpdate too, as it
  // has not started.
  RunStarts();
  RunUpdates(false);
  _routines.Pass(RoutinePhase::Routines);
  _microRoutines.Pass(RoutinePhase::Routines);
  _timers.Pass();
  FrameHooks::Run(FramePhase::Animation);
  RunUpdates(true);
  _pastEndOfFrame = true;
  _routines.Pass(RoutinePhase::EndOfFrame);
  _microRoutines.Pass(RoutinePhase::EndOfFrame);
  // Destroys asked for during the frame are carried out before scenes change. The second call
  // below takes those asked for while scenes were torn down or built, so they do not wait a frame.
  RunDestroyQueue();
  RunSceneRequests();
  RunDestroyQueue();
  FrameHooks::Run(FramePhase::FrameEnd);
  _inFrame = false;
}

void World::RunStarts() {
  // A Start may enable further behaviours; they start in this same pass.
  // The lists swap rather than move, so that objects shown for the first time in a steady frame (pooled copies)
  // start without allocating.
  while (!_pendingStarts.empty()) {
    _startsRunning.swap(_pendingStarts);
    for (auto& ref : _startsRunning) {
      Behaviour* behaviour = ref.Get();
      // An entry can be stale. A behaviour enabled, disabled and enabled again before its Start is
      // queued twice, and the second entry finds `_started` set. One that is off now is dropped
      // here and queued again when it is next enabled.
      if (!behaviour || behaviour->_started || !behaviour->_enabledState) continue;
      // Set before the call, so a Start that turns its own behaviour off and on does not queue
      // another Start.
      behaviour->_started = true;
      Guard::Run(behaviour, [&] { behaviour->Start(); });
    }
    _startsRunning.clear();
  }
}

void World::RunUpdates(bool late) {
  ++_iteratingUpdates;
  const int hook = late ? kLateUpdateHook : kUpdateHook;
  const std::vector<HookEntry>& list = _hookLists[hook];
  // Behaviours turned on during the walk wait for the next frame; one turned on before it that comes back into the
  // list ahead of the walk is met, as if it had never left.
  _walk = {hook, 0};
  // The highest order given out before the walk. If it is 7, a behaviour enabled by an Update gets
  // 8, and the walk stops there because the list is sorted by order.
  const std::uint64_t last = _nextUpdateOrder;
  for (; _walk.at < list.size() && list[_walk.at].order <= last; ++_walk.at) {
    Behaviour* behaviour = list[_walk.at].behaviour;
    // A null behaviour is a hole left during this walk or not yet compacted. One that has not
    // started waits until RunStarts has reached it.
    if (!behaviour || !behaviour->_started) continue;
    if (late) {
      Guard::Run(behaviour, [&] { behaviour->LateUpdate(); });
    } else {
      Guard::Run(behaviour, [&] { behaviour->Update(); });
    }
  }
  _walk = {};
  --_iteratingUpdates;
  // Removal only leaves holes while a walk is on, so that positions hold. The counter is back down
  // by now, and this call can close them.
  CompactUpdateList();
}

void World::AddToUpdate(Behaviour* behaviour) {
  // Holes left by behaviours turned off go before the list would grow (not while it is walked).
  if (_updateList.size() == _updateList.capacity()) CompactUpdateList();
  behaviour->_updateSlot = static_cast<std::ptrdiff_t>(_updateList.size());
  _updateList.push_back(behaviour);
  // Each activation takes a new, higher order, so a behaviour turned off and on again moves to the
  // end. The order must be set before AddToHook, which sorts by it.
  behaviour->_updateOrder = ++_nextUpdateOrder;
  AddToHook(behaviour, kUpdateHook);
  AddToHook(behaviour, kLateUpdateHook);
  ++_updateCount;
}

void World::RemoveFromUpdate(Behaviour* behaviour) {
  if (behaviour->_updateSlot < 0) return;
  // The slot is nulled, not erased, so the `_updateSlot` of the other behaviours stays right until
  // CompactUpdateList renumbers them.
  _updateList[static_cast<std::size_t>(behaviour->_updateSlot)] = nullptr;
  behaviour->_updateSlot = -1;
  for (int hook : {kUpdateHook, kLateUpdateHook}) RemoveFromHook(behaviour, hook);
  --_updateCount;
  _updateHoles = true;
}

namespace {

// Binary search for the first entry whose order is not below `order`. Holes keep their order, so
// the list stays sorted and an entry can still be found after its behaviour has left.
template <class List>
auto HookPlace(List& list, std::uint64_t order) {
  return std::lower_bound(list.begin(), list.end(), order,
                          [](const auto& entry, std::uint64_t wanted) { return entry.order < wanted; });
}

}  // namespace

void World::AddToHook(Behaviour* behaviour, int hook) {
  if (behaviour->_inHook[hook] || behaviour->_emptyHook[hook]) return;
  // Only Update can be declined for a time. LateUpdate is still entered for a behaviour that wants
  // no Update now.
  if (hook == kUpdateHook && !behaviour->_updateWanted) return;
  behaviour->_inHook[hook] = true;
  std::vector<HookEntry>& list = _hookLists[hook];
  const auto place = HookPlace(list, behaviour->_updateOrder);
  // The hole it left when it went is still there until the walk is over: it takes it back.
  if (place != list.end() && place->order == behaviour->_updateOrder) {
    place->behaviour = behaviour;
    return;
  }
  const auto index = static_cast<std::size_t>(place - list.begin());
  list.insert(place, HookEntry{behaviour, behaviour->_updateOrder});
  // An insertion at or before the current entry shifts that entry one place right. With the walk
  // at 5 and an insertion at 3, the current entry moves to 6, and without this step the loop would
  // call it a second time.
  if (_walk.hook == hook && index <= _walk.at) ++_walk.at;
}

void World::RemoveFromHook(Behaviour* behaviour, int hook) {
  if (!behaviour->_inHook[hook]) return;
  behaviour->_inHook[hook] = false;
  // `_inHook` is true only while the list holds an entry with this order, so the search lands
  // exactly on it and needs no check for the end.
  HookPlace(_hookLists[hook], behaviour->_updateOrder)->behaviour = nullptr;
  _updateHoles = true;
}

void World::DropEmptyHook(Behaviour* behaviour, int hook) {
  // The flag is set first and AddToHook tests it, so this behaviour does not enter the list again
  // when it is next enabled.
  behaviour->_emptyHook[hook] = true;
  RemoveFromHook(behaviour, hook);
}

void World::CompactUpdateList() {
  if (_iteratingUpdates > 0 || !_updateHoles) return;
  std::erase(_updateList, nullptr);
  // Closing the holes shifts later entries down, so each slot index is written again;
  // RemoveFromUpdate relies on it.
  for (std::size_t i = 0; i < _updateList.size(); ++i) _updateList[i]->_updateSlot = static_cast<std::ptrdiff_t>(i);
  for (std::vector<HookEntry>& list : _hookLists) {
    std::erase_if(list, [](const HookEntry& entry) { return entry.behaviour == nullptr; });
  }
  _updateHoles = false;
}

// ---------------------------------------------------------------- ownership

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  // The Transform is put straight into the component list as its first entry and linked by hand,
  // without going through OnAttached.
  raw->_transform = static_cast<Transform*>(raw->_components.emplace_back(std::make_unique<Transform>()).get());
  raw->_transform->_gameObject = raw;
  if (parent) {
    raw->_parent = parent;
    parent->_children.push_back(std::move(object));
  } else {
    // Roots go to the active scene. BuildScene makes the new scene active while its builder runs,
    // which is how built objects end up in it.
    raw->_scene = _activeScene;
    _activeScene->_roots.push_back(std::move(object));
  }
  return raw;
}

std::vector<std::unique_ptr<GameObject>>& World::OwnerList(GameObject* object) {
  if (object->_parent) return object->_parent->_children;
  return object->_scene->_roots;
}

// Takes the object out of its owner's list and hands its ownership to the caller. The object must
// be in that list. Its `_parent` and `_scene` are left as they were, so the caller has to set them
// or destroy the object.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
  auto& list = OwnerList(object);
  auto it = std::find_if(list.begin(), list.end(), [object](const auto& owned) { return owned.get() == object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  return owned;
}

void World::Reparent(GameObject* object, GameObject* newParent) {
  bool wasActive = object->activeInHierarchy();
  // Read while the object is still linked. An object moved to the root stays in the scene it was
  // in, which need not be the active one.
  Scene* scene = object->scene();
  std::unique_ptr<GameObject> owned = Detach(object);
  ++_hierarchyVersion;
  // The colliders below move with the object: the old ancestors lose them, the new ones gain them.
  const int colliders = object->_collidersBelow;
  if (object->_parent) object->_parent->AddCollidersBelow(-colliders);
  if (newParent) {
    newParent->AddCollidersBelow(colliders);
    object->_parent = newParent;
    object->_scene = nullptr;
    newParent->_children.push_back(std::move(owned));
  } else {
    object->_parent = nullptr;
    object->_scene = scene;
    scene->_roots.push_back(std::move(owned));
  }
  // Hooks run last, once the new links are in place. For example, a self-active child of an
  // inactive parent moved to the root goes from inactive to active, and its subtree is then
  // activated.
  bool isActive = object->activeInHierarchy();
  if (wasActive != isActive) PropagateActivation(object, isActive);
}

void World::MoveToDontDestroy(GameObject* object) {
  if (object->_parent) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", object);
    return;
  }
  if (object->_scene == &_dontDestroyScene) return;
  std::unique_ptr<GameObject> owned = Detach(object);
  // Unloads and Single loads only go through `_scenes`, so objects here outlive them and are
  // destroyed with the world.
  object->_scene = &_dontDestroyScene;
  _dontDestroyScene._roots.push_back(std::move(owned));
}

// ---------------------------------------------------------------- lifecycle

void World::CollectSubtree(GameObject* root, bool activeSelfOnly, std::vector<Ref<GameObject>>& out) {
  // Refs are stored because the hooks run over this list can destroy objects further along it. The
  // root is added whatever its own active flag says.
  out.emplace_back(root);
  for (auto& child : root->_children) {
    if (!activeSelfOnly || child->_activeSelf) CollectSubtree(child.get(), activeSelfOnly, out);
  }
}

void World::OnAttached(Behaviour* behaviour) {
  behaviour->_counted = true;
  if (++_behaviours > _updateList.capacity()) {
    // Room at least doubles, so attaching many behaviours reallocates rarely: with a capacity of
    // 8, the ninth asks for max(9, 16) = 16.
    const std::size_t room = std::max(_behaviours, 2 * _updateList.capacity());
    _updateList.reserve(room);
    for (auto& list : _hookLists) list.reserve(room);
    _pendingStarts.reserve(room);
    _startsRunning.reserve(room);
    _broadcastTargets.reserve(room);
  }
  if (_constructionDepth > 0) {
    behaviour->_deferred = true;
    _deferred.emplace_back(behaviour);
    return;
  }
  if (behaviour->gameObject()->activeInHierarchy()) ActivateBehaviour(behaviour);
}

void World::EndConstruction() {
  // Only the outermost scope releases the waiting behaviours; an inner one just lowers the depth.
  if (--_constructionDepth > 0) return;
  auto deferred = std::move(_deferred);
  _deferred.clear();
  for (auto& ref : deferred) {
    // All flags are cleared before the first Awake runs. Otherwise an Awake that enables a
    // behaviour later in the list would have no effect, as ActivateBehaviour returns early for
    // deferred ones.
    if (Behaviour* behaviour = ref.Get()) behaviour->_deferred = false;
  }
  for (auto& ref : deferred) {
    Behaviour* behaviour = ref.Get();
    if (behaviour && behaviour->gameObject()->activeInHierarchy()) ActivateBehaviour(behaviour);
  }
}

// `_enabled` is the behaviour's own switch, while `_enabledState` says it is in the update lists
// and has been turned on. Awake runs once, when the object is first active, even if the behaviour
// is disabled. Repeated calls do nothing more, so callers need not check first.
void World::ActivateBehaviour(Behaviour* behaviour) {
  if (behaviour->_deferred || behaviour->IsDestroyRequested()) return;
  Ref<Behaviour> alive(behaviour);
  if (!behaviour->_awoken) {
    behaviour->_awoken = true;
    Guard::Run(behaviour, [&] { behaviour->Awake(); });
    if (!alive) return;
  }
  // Checked after Awake, which may have disabled the behaviour, deactivated its object or already
  // enabled it through a nested call.
  if (!behaviour->_enabled || behaviour->_enabledState || !behaviour->gameObject()->activeInHierarchy()) return;
  // State and lists are settled before OnEnable, so an OnEnable that disables its own behaviour is
  // undone properly by DeactivateBehaviour.
  behaviour->_enabledState = true;
  ++_hierarchyVersion;
  AddToUpdate(behaviour);
  if (!behaviour->_started) _pendingStarts.emplace_back(behaviour);
  Guard::Run(behaviour, [&] { behaviour->OnEnable(); });
}

void World::DeactivateBehaviour(Behaviour* behaviour) {
  if (!behaviour->_enabledState) return;
  // `_started` is left alone, so Start does not run again after a later enable.
  behaviour->_enabledState = false;
  ++_hierarchyVersion;
  RemoveFromUpdate(behaviour);
  Guard::Run(behaviour, [&] { behaviour->OnDisable(); });
}

void World::SetBehaviourEnabled(Behaviour* behaviour, bool enabled) {
  if (behaviour->_enabled == enabled) return;
  behaviour->_enabled = enabled;
  // On an inactive object only the wish is stored. ActivateBehaviour reads it when the object
  // becomes active.
  if (!behaviour->gameObject()->activeInHierarchy()) return;
  if (enabled) {
    ActivateBehaviour(behaviour);
  } else {
    DeactivateBehaviour(behaviour);
  }
}

namespace {

/// Subtree lists of the activation changes in progress, one per nesting level (a hook may switch other objects),
/// kept with their capacity so that showing and hiding pooled copies allocates nothing once warm.
class ActivationScratch {
 public:
  ActivationScratch() {
    // The lists are held by pointer, so adding one for a deeper level does not move the list an
    // outer level is walking. Scratches must end in the reverse order of their creation, as locals
    // do.
    if (_depth == _lists.size()) _lists.push_back(std::make_unique<std::vector<Ref<GameObject>>>());
    _list = _lists[_depth++].get();
  }
  ~ActivationScratch() {
    _list->clear();
    --_depth;
  }
  ActivationScratch(const ActivationScratch&) = delete;
  ActivationScratch& operator=(const ActivationScratch&) = delete;
  std::vector<Ref<GameObject>>& list() { return *_list; }

 private:
  static inline std::vector<std::unique_ptr<std::vector<Ref<GameObject>>>> _lists;
  static inline std::size_t _depth = 0;
  std::vector<Ref<GameObject>>* _list;
};

}  // namespace

// The caller must have changed the active flag or the parent already, since each object is
// compared with its present state. Children switched off themselves are left out, as an ancestor's
// change does not alter them.
void World::PropagateActivation(GameObject* root, bool active) {
  ActivationScratch scratch;
  std::vector<Ref<GameObject>>& subtree = scratch.list();
  CollectSubtree(root, true, subtree);
  for (auto& ref : subtree) {
    GameObject* object = ref.Get();
    // A hook that ran earlier in this loop may have destroyed the object or switched it back.
    if (!object || object->activeInHierarchy() != active) continue;
    // Hooks may add or destroy components: index, and re-read the size each time.
    for (std::size_t i = 0; i < object->_components.size(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(object->_components[i].get());
      if (!behaviour) continue;
      if (active) {
        ActivateBehaviour(behaviour);
      } else {
        DeactivateBehaviour(behaviour);
        // Deactivating the object stops its behaviours' routines, even for a behaviour that was
        // already disabled. Disabling just the behaviour, through SetBehaviourEnabled, does not
        // stop them.
        _routines.StopOwnedBy(behaviour);
      }
      // The last hook destroyed the object, so its component list must not be read again.
      if (!ref) break;
    }
  }
}

// ---------------------------------------------------------------- destruction

void World::RequestDestroy(Object* target, float delaySeconds) {
  if (!target) return;
  if (delaySeconds > 0.0f) {
    Ref<Object> ref(target);
    // The timer holds a Ref, so a target that dies earlier is simply skipped. The destroy mark is
    // not set while waiting, so an earlier request can still overtake this one. When it fires, the
    // target joins the queue like any other.
    _timers.Schedule(TimerClock::Scaled, delaySeconds, [this, ref] {
      if (Object* alive = ref.Get()) RequestDestroy(alive, 0.0f);
    });
    return;
  }
  // The mark keeps a target from being queued twice.
  if (target->IsDestroyRequested()) return;
  target->MarkDestroyRequested();
  _destroyQueue.emplace_back(target);
}

void World::RunDestroyQueue() {
  // Requests made by OnDisable or OnDestroy land in the other list and are handled by the next
  // round, so a chain of destroys finishes in one call.
  while (!_destroyQueue.empty()) {
    _destroying.swap(_destroyQueue);
    for (auto& ref : _destroying) {
      if (Object* target = ref.Get()) DestroyNow(target);
    }
    _destroying.clear();
  }
}

void World::DestroyNow(Object* target) {
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    DestroyObjectNow(object);
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    DestroyComponentNow(component);
  }
}

void World::DestroyObjectNow(GameObject* object) {
  std::vector<Ref<GameObject>> subtree;
  // Inactive children are included, because they are freed with the root and may hold behaviours
  // that have been awake.
  CollectSubtree(object, false, subtree);
  object->MarkDestroyRequested();
  for (auto& ref : subtree) {
    GameObject* each = ref.Get();
    if (!each) continue;
    for (std::size_t i = 0; i < each->_components.size(); ++i) {
      // The whole subtree is disabled before any OnDestroy runs, so OnDestroy does not meet a
      // sibling or child that is still enabled from before.
      if (auto* behaviour = dynamic_cast<Behaviour*>(each->_components[i].get())) DeactivateBehaviour(behaviour);
    }
  }
  for (auto& ref : subtree) {
    GameObject* each = ref.Get();
    if (!each) continue;
    for (std::size_t i = 0; i < each->_components.size(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(each->_components[i].get());
      if (!behaviour) continue;
      ForgetBehaviour(behaviour);
      _routines.StopOwnedBy(behaviour);
      behaviour->CancelInvoke();
      // A behaviour whose object was never active had no Awake, and so gets no OnDestroy.
      if (behaviour->_awoken) Guard::Run(behaviour, [&] { behaviour->OnDestroy(); });
    }
  }
  // OnDestroy handlers may have freed the object already (DestroyImmediate).
  if (subtree.front()) {
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
  }
  ++_hierarchyVersion;
}

void World::DestroyComponentNow(Component* component) {
  GameObject* owner = component->gameObject();
  if (component == owner->_transform) {
    Debug::LogError("a Transform cannot be destroyed on its own; destroy its GameObject", owner);
    return;
  }
  Ref<Component> alive(component);
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
    DeactivateBehaviour(behaviour);
    ForgetBehaviour(behaviour);
    _routines.StopOwnedBy(behaviour);
    behaviour->CancelInvoke();
    if (behaviour->_awoken) Guard::Run(behaviour, [&] { behaviour->OnDestroy(); });
  }
  // A hook may have destroyed the component, and perhaps its owner too, so neither is touched from
  // here on.
  if (!alive) return;
  auto& list = owner->_components;
  std::erase_if(list, [component](const auto& owned) { return owned.get() == component; });
  ++_hierarchyVersion;
}

void World::ForgetBehaviour(Behaviour* behaviour) {
  // Each behaviour is subtracted from the count once, however many destroy paths reach it.
  if (!behaviour->_counted) return;
  behaviour->_counted = false;
  --_behaviours;
}

// Takes the last root until none is left, so roots that an OnDestroy adds to this scene are
// destroyed as well.
void World::DestroySceneObjects(Scene& scene) {
  while (!scene._roots.empty()) DestroyObjectNow(scene._roots.back().get());
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, std::function<void(Scene&)> build) {
  _sceneBuilders.emplace_back(std::move(name), std::move(build));
}

int World::SceneBuildIndex(const std::string& name) const {
  // If a name was registered more than once, the first registration is found.
  for (std::size_t i = 0; i < _sceneBuilders.size(); ++i) {
    if (_sceneBuilders[i].first == name) return static_cast<int>(i);
  }
  return -1;
}

std::string World::SceneName(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(_sceneBuilders.size())) return {};
  return _sceneBuilders[static_cast<std::size_t>(buildIndex)].first;
}

std::shared_ptr<AsyncOperation> World::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto operation = std::make_shared<AsyncOperation>();
  if (SceneBuildIndex(name) < 0) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    // An unknown name gives an operation that is done at once, with progress still 0 and nothing
    // queued.
    operation->_done = true;
    return operation;
  }
  _sceneRequests.push_back(std::make_unique<SceneRequest>(
      SceneRequest{SceneRequest::Kind::Load, name, mode, SceneBuildIndex(name), operation, Time::frameCount()}));
  return operation;
}

std::shared_ptr<AsyncOperation> World::UnloadScene(int buildIndex) {
  auto operation = std::make_shared<AsyncOperation>();
  // The index is not checked here. If no loaded scene has it, the error is logged when the request
  // runs.
  _sceneRequests.push_back(
      std::make_unique<SceneRequest>(SceneRequest{SceneRequest::Kind::Unload, SceneName(buildIndex),
                                                  LoadSceneMode::Additive, buildIndex, operation, Time::frameCount()}));
  return operation;
}

void World::RunSceneRequests() {
  // A load reaches 0.9 in the frame after the request and completes at the end of a frame in which activation is
  // allowed; requests made during this pass wait for the next frame.
  std::size_t count = _sceneRequests.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Requests are held by pointer, so this reference stays good when a hook or builder adds a
    // request and the vector grows.
    auto& request = *_sceneRequests[i];
    auto& operation = *request.operation;
    if (request.kind == SceneRequest::Kind::Unload) {
      auto it = std::find_if(_scenes.begin(), _scenes.end(),
                             [&](const auto& s) { return s->buildIndex() == request.buildIndex; });
      // At least one scene must remain, as the active scene is chosen from those left.
      if (it != _scenes.end() && _scenes.size() > 1) {
        Scene* scene = it->get();
        DestroySceneObjects(*scene);
        if (_activeScene == scene) _activeScene = nullptr;
        _scenes.erase(it);
        // Chosen after the erase, since the scene removed may have been the front one.
        if (!_activeScene) _activeScene = _scenes.front().get();
      } else {
        Debug::LogError("Unloading the last loaded scene or a scene that is not loaded is not supported");
      }
      operation._progress = 1.0f;
      operation._done = true;
      continue;
    }
    if (operation._progress < 0.9f) {
      operation._progress = 0.9f;
      // A load asked for when the frame count was 10, and first seen while it is still 10, stops
      // here and is built in the next pass. One asked for between frames is first seen at 11 and
      // can be built in that same pass.
      if (Time::frameCount() <= request.frame) continue;
    }
    // A held load stays queued at 0.9 and is tried again each frame, without blocking the requests
    // after it.
    if (!operation._allowActivation) continue;
    BuildScene(request.name, request.mode);
    operation._progress = 1.0f;
    operation._done = true;
  }
  std::erase_if(_sceneRequests, [](const auto& r) { return r->operation->_done; });
}

void World::BuildScene(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // All scenes are emptied before any is freed, so hooks can still reach the other Scene
    // records.
    for (auto& scene : _scenes) DestroySceneObjects(*scene);
    _scenes.clear();
    Time::RestartLevelClock();
  }
  int index = SceneBuildIndex(name);
  _scenes.push_back(std::make_unique<Scene>(name, index));
  Scene* scene = _scenes.back().get();
  // After a Single load the old active scene is freed, so there is nothing to go back to.
  Scene* previous = mode == LoadSceneMode::Single ? nullptr : _activeScene;
  _activeScene = scene;
  {
    // The scope closes at the end of this block, before the active scene is put back. Objects that
    // Awake or OnEnable create at the root therefore join the new scene as well.
    ConstructionScope scope;
    // A copy, so the builder being run stays intact if it registers further scenes and
    // `_sceneBuilders` reallocates.
    auto build = _sceneBuilders[static_cast<std::size_t>(index)].second;
    Guard::Run(nullptr, [&] { build(*scene); });
  }
  // An additive load leaves the active scene as it was.
  if (previous) _activeScene = previous;
}

// ---------------------------------------------------------------- application events

void World::BroadcastPause(bool paused) {
  Broadcast(detail::BehaviourTypeHandlers::kPause,
            [paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focused) {
  Broadcast(detail::BehaviourTypeHandlers::kFocus,
            [focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void World::Broadcast(int event, const std::function<void(Behaviour&)>& call) {
  // The behaviours active when the broadcast began whose type handles the event, each while it lives. The list is
  // taken out of its member for the walk, so that a broadcast from a handler makes its own, and put back with its
  // room.
  std::vector<Ref<Behaviour>> targets = std::move(_broadcastTargets);
  targets.clear();
  for (Behaviour* behaviour : _updateList) {
    // Only gathers targets, calling no handler yet, so handlers are free to change `_updateList`
    // in the loop below.
    if (behaviour && behaviour->Handles(event)) targets.emplace_back(behaviour);
  }
  for (auto& ref : targets) {
    if (Behaviour* behaviour = ref.Get()) Guard::Run(behaviour, [&] { call(*behaviour); });
  }
  targets.clear();
  _broadcastTargets = std::move(targets);
}

ConstructionScope::ConstructionScope() : _world(&World::Current()) { _world->BeginConstruction(); }
// Closing the outermost scope runs the waiting Awake and OnEnable calls from inside this
// destructor.
ConstructionScope::~ConstructionScope() { _world->EndConstruction(); }

}  // namespace engine
