// Lifecycle: the order of Awake, OnEnable, Start, Update, OnDisable and OnDestroy, and deferred destruction.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Records lifecycle hooks as "tag.Hook" strings in this one list, which the tests compare with the
// exact order they expect. A test builds objects, steps the world frame by frame and often clears
// the list in between to look at a single frame. AddComponent on an active object runs Awake and
// OnEnable before it returns, so a tag set afterwards shows only in later hooks.
std::vector<std::string> calls;

class Probe : public Behaviour {
 public:
  std::string tag = "probe";
  bool throwInUpdate = false;

 protected:
  void Awake() override { calls.push_back(tag + ".Awake"); }
  void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
  void Start() override { calls.push_back(tag + ".Start"); }
  void Update() override {
    calls.push_back(tag + ".Update");
    // Thrown after the call is recorded, so a failing Update still appears in `calls`.
    if (throwInUpdate) throw std::out_of_range("bad index");
  }
  void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class Lifecycle : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // `calls` outlives each test, so entries left by the previous one are dropped here.
    calls.clear();
  }
  // On an active object Awake and OnEnable have already been recorded as "probe" when the tag is
  // set. To see them under the tag, the object or a parent must be inactive at this point.
  Probe* AddProbe(GameObject* object, const std::string& tag) {
    auto* probe = object->AddComponent<Probe>();
    probe->tag = tag;
    return probe;
  }
  /// The calls of one more frame.
  std::vector<std::string> NextFrame() {
    calls.clear();
    Step();
    return calls;
  }
};

TEST_F(Lifecycle, ActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeItsFirstUpdate) {
  GameObject* object = GameObject::Create("a");
  auto* probe = object->AddComponent<Probe>();
  EXPECT_EQ(calls, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
  calls.clear();
  Step();
  Step();
  // Start waits for the first frame and runs once: two steps give one Start but two pairs of
  // Update and LateUpdate.
  EXPECT_EQ(calls, (std::vector<std::string>{"probe.Start", "probe.Update", "probe.LateUpdate", "probe.Update",
                                             "probe.LateUpdate"}));
  EXPECT_TRUE(probe->isActiveAndEnabled());
}

TEST_F(Lifecycle, ConstructionScopeDefersAwakeUntilEveryFieldIsSet) {
  std::string seenTag;
  {
    // Holds back Awake and OnEnable while it lives. They run when the block ends and therefore
    // already see the tag "configured".
    ConstructionScope scope;
    GameObject* object = GameObject::Create("built");
    auto* probe = object->AddComponent<Probe>();
    EXPECT_TRUE(calls.empty());
    probe->tag = "configured";
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectGetsNothingUntilActivated) {
  GameObject* object = GameObject::Create("a");
  // Must come before the probe is added, or Awake and OnEnable would run inside AddComponent.
  object->SetActive(false);
  AddProbe(object, "p");
  Step();
  EXPECT_TRUE(calls.empty());
  object->SetActive(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveParentHoldsBackChildrenAndReactivationDoesNotAwakeTwice) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  // The child itself is never deactivated; an inactive ancestor is enough to hold its hooks back.
  parent->SetActive(false);
  AddProbe(child, "c");
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(calls.empty());
  parent->SetActive(true);
  parent->SetActive(false);
  // Only OnEnable repeats on the second activation. Start is missing because no frame is stepped.
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButIsNotEnabledOrUpdated) {
  GameObject* object = GameObject::Create("a");
  // Gives the test time to disable the probe before its first hooks. On an active object OnEnable
  // would already have run.
  object->SetActive(false);
  auto* probe = AddProbe(object, "p");
  probe->SetEnabled(false);
  object->SetActive(true);
  Step();
  // Awake depends on the object being active, not on the behaviour being enabled; OnEnable, Start
  // and the frame hooks need both.
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake"}));
  probe->SetEnabled(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyMidFrameTakesEffectAtTheEndOfTheFrame) {
  GameObject* object = GameObject::Create("doomed");
  GameObject* child = GameObject::Create("child", object->transform());
  AddProbe(object, "p");
  AddProbe(child, "c");
  // A Ref turns false once its object is destroyed, so it can be tested after the step, when the
  // raw pointers must no longer be used.
  Ref<GameObject> ref(object);
  Ref<GameObject> childRef(child);
  Step();
  calls.clear();

  Object::Destroy(object);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(object->IsDestroyRequested());
  Step();  // still updated in the frame of the request, then destroyed at its end

  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  // The whole tree is disabled before any OnDestroy runs, with the parent ahead of the child in
  // both passes.
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                             "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  calls.clear();
  Step();
  EXPECT_TRUE(calls.empty());
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
  GameObject* object = GameObject::Create("later");
  Ref<GameObject> ref(object);
  // Still alive after 0.25 s and gone after 0.55 s, slightly past the delay so that the check does
  // not hang on the exact frame.
  Object::Destroy(object, 0.5f);
  RunFor(0.25f);
  EXPECT_TRUE(ref);
  RunFor(0.3f);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ObjectNeverActivatedGetsNoOnDestroy) {
  GameObject* object = GameObject::Create("sleeper");
  object->SetActive(false);
  AddProbe(object, "p");
  Object::Destroy(object);
  Step();
  // OnDestroy is owed only to a behaviour that was awoken, and this one never was.
  EXPECT_TRUE(calls.empty());
}

TEST_F(Lifecycle, ExceptionInOneUpdateIsLoggedWithTheComponentNameAndOthersStillRun) {
  // Created first, so its exception comes before the other probe's Update and would cut it off if
  // it escaped.
  auto* bad = AddProbe(GameObject::Create("Thrower"), "bad");
  bad->throwInUpdate = true;
  AddProbe(GameObject::Create("Fine"), "good");
  Step();
  Step();
  int goodUpdates = 0;
  for (auto& call : calls) goodUpdates += call == "good.Update" ? 1 : 0;
  EXPECT_EQ(goodUpdates, 2);
  auto exceptions = log().Messages(LogType::Exception);
  // Two steps give two exceptions: throwing does not take a behaviour out of the following frames.
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_EQ(exceptions[0], "std.out_of_range: bad index");
  // The context is the name of the game object, not the tag of the probe.
  EXPECT_EQ(log().entries().back().context, "Thrower");
}

TEST_F(Lifecycle, BehaviourAddedDuringUpdateStartsNextFrame) {
  class Spawner : public Behaviour {
   protected:
    void Update() override {
      // Spawns once only; without the flag each frame would add another probe. The new probe
      // awakes inside AddComponent, still named "probe", but its Start and Update wait for the
      // next frame even though this one is still running.
      if (spawned) return;
      spawned = true;
      auto* probe = gameObject()->AddComponent<Probe>();
      probe->tag = "late";
    }
    bool spawned = false;
  };
  GameObject::Create("spawner")->AddComponent<Spawner>();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"probe.Awake", "probe.OnEnable", "late.Start", "late.Update",
                                             "late.LateUpdate"}));
}

/// Frame hooks of every kind of type: Update only, LateUpdate only, neither, both through a base, and a subclass
/// that inherits its Update.
class Tagged : public Behaviour {
 public:
  std::string tag;
};
class UpdateOnly : public Tagged {
 protected:
  void Update() override { calls.push_back(tag + ".Update"); }
};
class LateOnly : public Tagged {
 protected:
  void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
};
class NoFrameHook : public Tagged {
 protected:
  void Start() override { calls.push_back(tag + ".Start"); }
};
// Inherits one hook and adds the other, so it must appear in both the Update and the LateUpdate
// pass.
class LateAndUpdate : public LateOnly {
 protected:
  void Update() override { calls.push_back(tag + ".Update"); }
};
// Overrides nothing itself, so a check for hooks that looked only at the class's own members would
// miss its Update.
class InheritsUpdate : public UpdateOnly {};

TEST_F(Lifecycle, TypesWithoutAFrameHookLeaveTheFrameAndTheOthersKeepTheirOrderThroughReenabling) {
  std::vector<Behaviour*> made;
  // Tags a behaviour and keeps it in the order of creation: made[0] to made[4] are a, s, b, c and
  // d.
  auto add = [&]<class T>(T* behaviour, const char* tag) {
    behaviour->tag = tag;
    made.push_back(behaviour);
  };
  GameObject* object = GameObject::Create("hooks");
  add(object->AddComponent<UpdateOnly>(), "a");
  add(object->AddComponent<NoFrameHook>(), "s");
  add(object->AddComponent<LateOnly>(), "b");
  add(object->AddComponent<LateAndUpdate>(), "c");
  add(object->AddComponent<InheritsUpdate>(), "d");
  // All Updates run before the first LateUpdate. "s" is absent because its Start runs once and it
  // has no frame hook.
  const std::vector<std::string> frame{"a.Update", "c.Update", "d.Update", "b.LateUpdate", "c.LateUpdate"};
  Step();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"s.Start", "a.Update", "c.Update", "d.Update", "b.LateUpdate", "c.LateUpdate"}));
  for (int i = 0; i < 2; ++i) {
    calls.clear();
    Step();
    EXPECT_EQ(calls, frame);
  }
  // Off and on again: a behaviour comes back at the end of the order, with the hooks its type has.
  made[0]->SetEnabled(false);
  made[1]->SetEnabled(false);
  made[2]->SetEnabled(false);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Update", "d.Update", "c.LateUpdate"}));
  // Enabled in the order b, s, a. Among the Updates a now follows c and d, and among the
  // LateUpdates b follows c; s has started before and stays silent.
  for (Behaviour* behaviour : {made[2], made[1], made[0]}) behaviour->SetEnabled(true);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Update", "d.Update", "a.Update", "c.LateUpdate", "b.LateUpdate"}));
  // Toggling the object enables its behaviours again in the order they were added, which restores
  // the first frame order.
  object->SetActive(false);
  object->SetActive(true);
  for (int i = 0; i < 2; ++i) {
    calls.clear();
    Step();
    EXPECT_EQ(calls, frame);
  }
  EXPECT_EQ(World::Current().behaviourCount(), 5u) << "every one of them is still active";
}

/// At rest until woken, as a follower that is not playing: the frame does not call its Update meanwhile.
class Resting : public Tagged {
 public:
  // Set during construction, so the behaviour is at rest before any frame can reach it.
  Resting() { SetUpdateWanted(false); }
  // Lets a test or another behaviour's Update wake this one or put it to rest from outside.
  void Want(bool wanted) { SetUpdateWanted(wanted); }

 protected:
  void Update() override { calls.push_back(tag + ".Update"); }
};
/// Runs `action` in its first Update, after saying so.
class Acting : public Tagged {
 public:
  std::function<void()> action;

 protected:
  void Update() override {
    calls.push_back(tag + ".Update");
    // Empties `action` before running it, so a later Update does nothing more, while the function
    // being run stays alive as a temporary until it returns.
    if (action) std::exchange(action, nullptr)();
  }
};

TEST_F(Lifecycle, ABehaviourAtRestLeavesTheFrameAndComesBackAtItsOwnPlace) {
  GameObject* object = GameObject::Create("rest");
  std::vector<Resting*> resting;
  for (const char* tag : {"a", "b", "c"}) {
    resting.push_back(object->AddComponent<Resting>());
    resting.back()->tag = tag;
  }
  Step();
  EXPECT_TRUE(calls.empty()) << "none was woken";
  // Woken as c, a, b, yet they update as a, b, c: the place in the order comes from enabling, not
  // from waking.
  for (Resting* each : {resting[2], resting[0], resting[1]}) each->Want(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"})) << "the order they were turned on";
  resting[1]->Want(false);
  EXPECT_EQ(NextFrame(), (std::vector<std::string>{"a.Update", "c.Update"}));
  resting[1]->Want(true);
  EXPECT_EQ(NextFrame(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
  // Off and on again: it comes back at the end of the order, still at rest until woken.
  resting[0]->Want(false);
  // Enabling again moves "a" to the end but does not wake it, so the next frame has only b and c.
  // Once woken, it updates last.
  resting[0]->SetEnabled(false);
  resting[0]->SetEnabled(true);
  EXPECT_EQ(NextFrame(), (std::vector<std::string>{"b.Update", "c.Update"}));
  resting[0]->Want(true);
  EXPECT_EQ(NextFrame(), (std::vector<std::string>{"b.Update", "c.Update", "a.Update"}));
}

TEST_F(Lifecycle, ABehaviourWokenOrPutToRestDuringTheFrameIsMetAsIfItHadNeverLeft) {
  // Between "before" and "after", each of which wakes it (true) or puts it to rest (false) in its first Update, in
  // turn, rests "r": a frame meets it when it is awake by the time the walk reaches its place.
  struct Case {
    const char* name;
    bool awake;
    std::vector<bool> before;
    std::vector<bool> after;
    bool metThisFrame;
    bool metNextFrame;
  };
  // In the second row the walk has already passed "r" when "after" wakes it, so "r" waits for the
  // next frame. In the third, "r" has run by the time it is put to rest, so only the next frame
  // lacks it.
  const Case cases[] = {
      {"woken ahead of its place", false, {true}, {}, true, true},
      {"woken past its place", false, {}, {true}, false, true},
      {"woken ahead of its place, put to rest past it", false, {true}, {false}, true, false},
      {"woken and put to rest again ahead of its place", false, {true, false}, {}, false, false},
      {"put to rest and woken again ahead of its place", true, {false, true}, {}, true, true},
      {"put to rest ahead of its place, woken past it", true, {false}, {true}, false, true},
  };
  // When "r" is met it must stand between the two others, so waking must not move it to the end.
  auto frame = [](bool met) {
    return met ? std::vector<std::string>{"before.Update", "r.Update", "after.Update"}
               : std::vector<std::string>{"before.Update", "after.Update"};
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    GameObject* object = GameObject::Create(each.name);
    auto* before = object->AddComponent<Acting>();
    auto* resting = object->AddComponent<Resting>();
    auto* after = object->AddComponent<Acting>();
    before->tag = "before";
    resting->tag = "r";
    after->tag = "after";
    resting->Want(each.awake);
    // Copies the list into the returned function, which is stored and runs only later, in the
    // frame.
    auto acts = [resting](const std::vector<bool>& wants) {
      return [resting, wants] {
        for (bool wanted : wants) resting->Want(wanted);
      };
    };
    before->action = acts(each.before);
    after->action = acts(each.after);
    EXPECT_EQ(NextFrame(), frame(each.metThisFrame));
    // Both actions are spent by now, so this frame shows the state they left behind.
    EXPECT_EQ(NextFrame(), frame(each.metNextFrame));
    // Clears the way for the next case, whose frames would otherwise include these three.
    // Destruction takes effect at the end of a frame, hence the extra Step; the calls it records
    // are dropped by the next NextFrame.
    Object::Destroy(object);
    Step();
  }
}

TEST_F(Lifecycle, GetComponentsInChildrenIsDepthFirstWithOwnComponentsFirst) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* a1 = GameObject::Create("a1", a->transform());
  GameObject* b = GameObject::Create("b", root->transform());
  auto* r0 = AddProbe(root, "r0");
  auto* r1 = AddProbe(root, "r1");
  auto* pa1 = AddProbe(a1, "a1");
  auto* pa = AddProbe(a, "a");
  auto* pb = AddProbe(b, "b");
  b->SetActive(false);
  // "a1" got its probe before "a" did, yet comes after it: the order follows the hierarchy, not
  // creation. The inactive "b" is left out unless inactive objects are asked for.
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{r0, r1, pa, pa1}));
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{r0, r1, pa, pa1, pb}));
  // The search starts at the object itself, so its own probe is found before any of a parent.
  EXPECT_EQ(a1->GetComponentInParent<Probe>(), pa1);
  EXPECT_EQ(root->GetComponents<Probe>(), (std::vector<Probe*>{r0, r1}));
}

TEST_F(Lifecycle, DontDestroyOnLoadSurvivesASingleSceneLoad) {
  world().RegisterScene("Game", [](Scene&) { GameObject::Create("from-scene"); });
  // Held through Refs because one of the two objects is gone by the time they are checked.
  Ref<GameObject> kept(GameObject::Create("kept"));
  Ref<GameObject> lost(GameObject::Create("lost"));
  Object::DontDestroyOnLoad(kept.Get());
  // Single mode replaces the current scene along with its objects. Only the object marked by
  // DontDestroyOnLoad stays, next to the one that the new scene's builder creates.
  world().LoadScene("Game", LoadSceneMode::Single);
  Step();
  Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_NE(GameObject::Find("from-scene"), nullptr);
  EXPECT_EQ(world().activeScene().name(), "Game");
}

}  // namespace
}  // namespace engine
