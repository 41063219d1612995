// World: owns every scene object and runs the frame in a fixed order:
//   1 clocks, 2 dispatcher, 3 input, physics hooks, 4 Start then Update, 5 routines, light-weight routines and timers,
//   6 animation hooks, 7 LateUpdate and end-of-frame waits, 8 deferred destroys and scene loads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Timers.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class AsyncOperation;

enum class LoadSceneMode { Single, Additive };

class World {
 public:
  /// Makes this the current world; there is one at a time. Resets the clocks.
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The current world; throws std::logic_error when there is none.
  static World& Current();
  static World* CurrentOrNull();

  /// Runs one frame of `unscaledDeltaSeconds`.
  void Step(float unscaledDeltaSeconds);
  /// True from the end-of-frame phase of a frame until the next frame begins.
  bool PastEndOfFrame() const { return _pastEndOfFrame; }
  bool InFrame() const { return _inFrame; }

  /// Routines of behaviours: the first step runs when started.
  RoutineRunner& routines() { return _routines; }
  /// The light-weight runner: one step per routine per frame, the first at its next pass.
  RoutineRunner& microRoutines() { return _microRoutines; }
  Timers& timers() { return _timers; }

  Scene& activeScene() { return *_activeScene; }
  Scene& dontDestroyOnLoadScene() { return _dontDestroyScene; }
  std::vector<Scene*> loadedScenes() const;

  /// Registers a scene builder; its build index is its place in the order of registration.
  void RegisterScene(std::string name, std::function<void(Scene&)> build);
  /// Loads a registered scene at the end of this frame (or of the next frame when called between frames).
  std::shared_ptr<AsyncOperation> LoadScene(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> UnloadScene(int buildIndex);
  int SceneBuildIndex(const std::string& name) const;
  std::string SceneName(int buildIndex) const;

  /// Sends pause or focus changes to every active behaviour whose type handles them.
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);

  std::size_t behaviourCount() const { return _updateCount; }
  /// Rises whenever an object changes parent or a behaviour turns on or off: what the hierarchy looks up (the
  /// enabled components above an object) can be kept until it changes.
  std::uint64_t hierarchyVersion() const { return _hierarchyVersion; }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Object;
  friend class Transform;
  friend class ConstructionScope;

  struct SceneRequest;

  // Ownership and hierarchy.
  GameObject* CreateObject(std::string name, GameObject* parent);
  void Reparent(GameObject* object, GameObject* newParent);
  std::unique_ptr<GameObject> Detach(GameObject* object);
  std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject* object);

  // Lifecycle.
  void OnAttached(Behaviour* behaviour);
  void PropagateActivation(GameObject* root, bool active);
  void ActivateBehaviour(Behaviour* behaviour);
  void DeactivateBehaviour(Behaviour* behaviour);
  void SetBehaviourEnabled(Behaviour* behaviour, bool enabled);
  void AddToUpdate(Behaviour* behaviour);
  void RemoveFromUpdate(Behaviour* behaviour);
  void CompactUpdateList();
  static constexpr int kUpdateHook = 0;
  static constexpr int kLateUpdateHook = 1;
  /// Called by the empty Update or LateUpdate: the behaviour's type has nothing to do there, now or later.
  void DropEmptyHook(Behaviour* behaviour, int hook);
  /// Into the hook's list at the behaviour's place in the order, unless its type keeps the empty hook or it wants no
  /// Update for now.
  void AddToHook(Behaviour* behaviour, int hook);
  void RemoveFromHook(Behaviour* behaviour, int hook);
  /// A behaviour that is gone or going no longer needs its room in the lists (once, whichever path destroys it).
  void ForgetBehaviour(Behaviour* behaviour);
  void BeginConstruction() { ++_constructionDepth; }
  void EndConstruction();

  // Destruction.
  void RequestDestroy(Object* target, float delaySeconds);
  void DestroyNow(Object* target);
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void RunDestroyQueue();
  void MoveToDontDestroy(GameObject* object);

  // Frame phases.
  void RunStarts();
  void RunUpdates(bool late);
  void RunSceneRequests();
  /// Runs `call` on each behaviour active when it began whose type handles `event`, under the guard.
  void Broadcast(int event, const std::function<void(Behaviour&)>& call);
  void BuildScene(const std::string& name, LoadSceneMode mode);
  void DestroySceneObjects(Scene& scene);

  /// Appends `root` and its descendants, pre-order; with `activeSelfOnly` an inactive child's subtree is left out.
  static void CollectSubtree(GameObject* root, bool activeSelfOnly, std::vector<Ref<GameObject>>& out);

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  Scene _dontDestroyScene{"DontDestroyOnLoad", -1};
  std::vector<std::pair<std::string, std::function<void(Scene&)>>> _sceneBuilders;
  std::vector<std::unique_ptr<SceneRequest>> _sceneRequests;

  /// Every active behaviour, in activation order.
  std::vector<Behaviour*> _updateList;
  /// A place in a frame hook's list: the behaviour (null once it has left) and its place in the order, which the
  /// list is sorted by, holes included.
  struct HookEntry {
    Behaviour* behaviour;
    std::uint64_t order;
  };
  /// Those of them whose Update, and LateUpdate, the frame calls: all but the types known to keep the empty hook, and
  /// those that want no Update for now.
  std::vector<HookEntry> _hookLists[2];
  std::uint64_t _nextUpdateOrder = 0;
  /// The walk in progress: its list and the entry it is at, kept on that entry when a behaviour comes back into the
  /// list before it.
  struct HookWalk {
    int hook = -1;
    std::size_t at = 0;
  };
  HookWalk _walk;
  std::size_t _updateCount = 0;
  bool _updateHoles = false;
  int _iteratingUpdates = 0;
  std::vector<Ref<Behaviour>> _pendingStarts;
  /// The starts being run, swapped with the pending ones, so both keep their room.
  std::vector<Ref<Behaviour>> _startsRunning;
  /// The behaviours a pause or focus broadcast walks, kept with their room.
  std::vector<Ref<Behaviour>> _broadcastTargets;
  /// Behaviours attached and not destroyed: the update and start lists keep room for all of them, made as they are
  /// attached (which allocates anyway), so that enabling one later (a pool's copy rented for the first time, with
  /// more effects awake than ever before) allocates nothing.
  std::size_t _behaviours = 0;
  std::uint64_t _hierarchyVersion = 1;
  std::vector<Ref<Behaviour>> _deferred;
  int _constructionDepth = 0;
  std::vector<Ref<Object>> _destroyQueue;
  std::vector<Ref<Object>> _destroying;

  RoutineRunner _routines;
  /// One step per frame, whatever a step waits for.
  RoutineRunner _microRoutines{true};
  Timers _timers;
  bool _pastEndOfFrame = false;
  bool _inFrame = false;
};

/// While one is open, behaviours added to new objects wait with Awake and OnEnable until the outermost scope
/// closes, so a builder can set every field first, as a scene file would.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  World* _world;
};

/// The progress of a scene load or unload.
class AsyncOperation {
 public:
  /// 0 until the scene has loaded, 0.9 while activation is held, 1 when done.
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  bool allowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

 private:
  friend class World;
  float _progress = 0.0f;
  bool _done = false;
  bool _allowActivation = true;
};

}  // namespace engine
