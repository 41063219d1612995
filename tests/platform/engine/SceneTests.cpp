// Scenes, application events and the dispatcher: additive loads held at 0.9, pause and focus order, posts from
// other threads.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Checks scene loads, pause and focus broadcasts, link opening, posts from other threads and
// prefab building in a test world. The behaviours append a word for each pause or focus call to
// one list, so a test can read the order of calls across objects. The list is global and outlives
// a test, so the fixture empties it before each one. Scene loads, unloads and posts are requested
// first and checked after a frame has run, whereas broadcasts do their work inside the call.
std::vector<std::string> events;

class Listener : public Behaviour {
 protected:
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
};

/// Names each call; given `off`, on a pause it adds a behaviour "d" and many quiet ones, loses the focus (a
/// broadcast within the broadcast), then switches `off` off.
class Nester : public Behaviour {
 public:
  std::string tag;
  // Null makes this a plain recorder; only one with a target runs the nested work.
  GameObject* off = nullptr;

 protected:
  void OnApplicationPause(bool paused) override {
    events.push_back(tag + (paused ? " pause" : " resume"));
    // Only a pause with a target goes further. The "d" made below has no target, so it would not
    // repeat the nesting.
    if (!paused || !off) return;
    GameObject::Create("d")->AddComponent<Nester>()->tag = "d";
    // Enough more that the world's lists grow.
    for (int i = 0; i < 300; ++i) GameObject::Create("quiet")->AddComponent<Behaviour>();
    // Runs to its end before the outer pause reaches the next behaviour. The new "d" already
    // exists, so it hears the focus loss.
    World::Current().BroadcastFocus(false);
    // Comes after the nested broadcast, so the target still hears the focus loss; it also still
    // gets the pause that was under way.
    off->SetActive(false);
  }
  void OnApplicationFocus(bool focused) override { events.push_back(tag + (focused ? " focus" : " blur")); }
};

/// Handles the focus and leaves the pause empty.
class FocusOnly : public Behaviour {
 public:
  std::string tag;

 protected:
  void OnApplicationFocus(bool focused) override { events.push_back(tag + (focused ? " focus" : " blur")); }
};

/// Handles the pause its base leaves empty.
class PauseToo : public FocusOnly {
 protected:
  void OnApplicationPause(bool paused) override { events.push_back(tag + (paused ? " pause" : " resume")); }
};

class Scenes : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    events.clear();
  }
};

TEST_F(Scenes, AdditiveLoadHeldAtNinetyPercentUntilActivationIsAllowed) {
  // Registered first so that "Main" gets build index 1, which is checked and used for the unload
  // below. It is never loaded itself.
  SceneManager::RegisterScene("Intro", [](Scene&) {});
  SceneManager::RegisterScene("Main", [](Scene&) { GameObject::Create("main-root"); });
  auto load = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
  load->SetAllowSceneActivation(false);
  RunFrames(5);
  // With activation held back the load stops at 0.9 and is not done, however many frames pass, and
  // the scene's builder has not made its root object.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(GameObject::Find("main-root"), nullptr);
  load->SetAllowSceneActivation(true);
  // One frame after permission is enough to build the scene and finish the load.
  Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_NE(GameObject::Find("main-root"), nullptr);
  // The loaded scene stands beside the one that was there before; an additive load replaces
  // nothing.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetSceneByName("Main")->buildIndex(), 1);

  SceneManager::UnloadSceneAsync(1);
  Step();
  EXPECT_EQ(GameObject::Find("main-root"), nullptr);
}

TEST_F(Scenes, SingleLoadRestartsTheLevelClock) {
  SceneManager::RegisterScene("Level", [](Scene&) {});
  // Takes the level clock well past 0.1 s first, so that the small value below can only come from
  // a restart.
  RunFor(1.0f);
  SceneManager::LoadScene("Level");
  Step();
  Step();
  EXPECT_LT(Time::timeSinceLevelLoad(), 0.1f);
  // Total time is not reset: one second and two frames make about 1.03 s.
  EXPECT_GT(Time::time(), 1.0f);
}

TEST_F(Scenes, LeavingTheAppSendsFocusThenPauseAndAdvancesRealAndWallTime) {
  GameObject::Create("listener")->AddComponent<Listener>();
  double realBefore = Time::realtimeSinceStartupAsDouble();
  DateTime wallBefore = Clock::Now();
  // The whole absence, leaving and returning, happens inside this call, with no frame stepped by
  // the test. The return mirrors the departure: focus is lost first and regained last.
  Application::LeaveFor(100.0);
  EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble() - realBefore, 100.0);
  // Wall time is compared with a small tolerance, while the real-time difference above has to
  // match as a double.
  EXPECT_NEAR((Clock::Now() - wallBefore).TotalSeconds(), 100.0, 1e-6);
}

TEST_F(Scenes, ABroadcastReachesEveryBehaviourActiveAtItsStartThoughAHandlerBroadcastsWithinIt) {
  std::vector<Nester*> nesters;
  for (const char* tag : {"a", "b", "c"}) {
    nesters.push_back(GameObject::Create(tag)->AddComponent<Nester>());
    nesters.back()->tag = tag;
  }
  // Only "a" gets a target, and it is "c", the last in line, so "c" is switched off before its own
  // turn in the pause.
  nesters[0]->off = nesters[2]->gameObject();
  World::Current().BroadcastPause(true);
  EXPECT_EQ(events, (std::vector<std::string>{"a pause", "a blur", "b blur", "c blur", "d blur", "b pause", "c pause"}))
      << "the focus goes to all four within a's pause, and the pause to the three that were there before it";
  events.clear();
  World::Current().BroadcastPause(false);
  // "d" has joined by now and comes after the older ones. The 300 quiet behaviours write nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"a resume", "b resume", "d resume"})) << "c is off now";
}

TEST_F(Scenes, ATypeThatLeavesAHandlerEmptyIsPassedOverWithoutItsSubclassesOrItsOtherHandler) {
  // A generic lambda, since the two types share the tag through inheritance but AddComponent
  // returns a different pointer type for each.
  auto add = [](auto* behaviour, const char* tag) { behaviour->tag = tag; };
  add(GameObject::Create("a")->AddComponent<FocusOnly>(), "a");
  add(GameObject::Create("b")->AddComponent<PauseToo>(), "b");
  World::Current().BroadcastPause(true);
  World::Current().BroadcastFocus(false);
  // Behaviours made after their type's empty handler was met, and the broadcasts after it.
  add(GameObject::Create("c")->AddComponent<FocusOnly>(), "c");
  add(GameObject::Create("d")->AddComponent<PauseToo>(), "d");
  World::Current().BroadcastPause(false);
  World::Current().BroadcastFocus(true);
  // The first pause reaches only b, and a still hears the focus although it has no pause handler.
  // Later the resume reaches b and d, so the new d is not passed over because of its base type,
  // and the focus reaches all four.
  EXPECT_EQ(events, (std::vector<std::string>{"b pause", "a blur", "b blur", "b resume", "d resume", "a focus",
                                              "b focus", "c focus", "d focus"}));
}

TEST_F(Scenes, OpenUrlAcceptsOnlyStoreAndHttpsLinks) {
  EXPECT_TRUE(Application::OpenURL("market://details?id=com.tovan.mobrix"));
  EXPECT_TRUE(Application::OpenURL("https://example.org/policy"));
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
  // Only the two accepted links are recorded; each refused one adds an error to the log instead.
  EXPECT_EQ(Application::openedUrls().size(), 2u);
  EXPECT_EQ(log().Count(LogType::Error), 2);
}

TEST_F(Scenes, DispatcherRunsPostsFromOtherThreadsOnTheNextFrame) {
  std::vector<int> seen;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value because the loop changes it while the thread may
    // still be starting; the list is captured by reference and outlives the threads.
    threads.emplace_back([&seen, t] {
      for (int i = 0; i < 100; ++i) Dispatcher::Post([&seen, t, i] { seen.push_back(t * 1000 + i); });
    });
  }
  // Joining first makes sure that all posts are queued before the frame that runs them. The list
  // has no lock, so nothing may write to it from the threads.
  for (auto& thread : threads) thread.join();
  EXPECT_TRUE(seen.empty());
  Step();
  // 4 threads times 100 posts. Only the number is checked, not the order between threads.
  EXPECT_EQ(seen.size(), 400u);
  EXPECT_EQ(Dispatcher::PendingCount(), 0u);
}

TEST_F(Scenes, PrefabBuildsAFreshTreeWithFieldsSetBeforeAwake) {
  class Named : public Behaviour {
   public:
    std::string label;
    std::string seenInAwake;

   protected:
    // Keeps what the label held at this moment, so the test can tell whether it was set in time.
    void Awake() override { seenInAwake = label; }
  };
  Prefab prefab("Car", [](GameObject& root) {
    // The label is assigned after AddComponent has returned, yet Awake must see "red", so Awake
    // has to wait until the builder has set its fields.
    root.AddComponent<Named>()->label = "red";
    GameObject::Create("wheel", root.transform());
  });
  GameObject* a = prefab.Instantiate();
  GameObject* b = prefab.Instantiate(Vector3(1.0f, 0.0f, 2.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Car(Clone)");
  EXPECT_EQ(a->GetComponent<Named>()->seenInAwake, "red");
  // One wheel and not two: the builder ran anew for this root instead of adding to the first tree.
  EXPECT_EQ(b->transform()->childCount(), 1);
  EXPECT_FLOAT_EQ(b->transform()->position().z, 2.0f);
}

}  // namespace
}  // namespace engine
