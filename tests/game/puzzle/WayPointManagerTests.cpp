// The waypoint graph: saving and loading, two-way connections, ids that name nothing, and nearest lookups.
#include <gtest/gtest.h>

#include "game/puzzle/WayPointManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

// Fills a manager's database with small graphs, loads them and compares the connections, positions
// and pooled waypoints that result. Load turns a saved graph into rented waypoints, Add writes the
// current ones back, and Links reduces them to plain ids so that a whole graph fits in one
// comparison. The manager sits at x 10, which keeps the local positions that are saved apart from
// the world positions that are searched.
class WayPointManagerTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("graph");
    object->transform()->SetPosition({10, 0, 0});
    manager = object->AddComponent<WayPointManager>();
    manager->templates = engine::Prefab("WayPoint", [](engine::GameObject& point) { point.AddComponent<WayPoint>(); });
  }

  // The ids each waypoint connects to, in waypoint order.
  std::vector<std::vector<int>> Links() const {
    std::vector<std::vector<int>> links;
    for (const auto& point : manager->wayPoints) {
      std::vector<int> ids;
      // A null connection shows up as -1, so a test that expects an id to be skipped also fails if
      // an empty entry is left in its place.
      for (const auto& other : point->connects1) ids.push_back(other ? other->id : -1);
      links.push_back(ids);
    }
    return links;
  }

  WayPointManager* manager = nullptr;
};

TEST_F(WayPointManagerTest, LoadingAGraphMakesEveryConnectionTwoWay) {
  // The ids start at 7, so a link looked up by index instead of by id would fail. Waypoint 8 saves
  // no links of its own: it gets 7 from the first waypoint's link and 9 from the third's.
  manager->database = {WayPointDatabase{{{7, {0, 0, 0}, {8}}, {8, {2, 0, 0}, {}}, {9, {2, 0, 3}, {8, 7}}}}};
  manager->Load(0);
  ASSERT_EQ(manager->wayPoints.size(), 3u);
  EXPECT_EQ(Links(), (std::vector<std::vector<int>>{{8, 9}, {7, 9}, {8, 7}}));
  EXPECT_EQ(manager->wayPoints[2]->transform()->localPosition(), engine::Vector3(2, 0, 3));
  EXPECT_EQ(manager->wayPoints[2]->transform()->parent(), manager->transform());
}

TEST_F(WayPointManagerTest, AnIdThatNamesNoWaypointIsSkipped) {
  // Waypoint 2 names just the unknown 42, so the 1 it ends up with comes from the other end's
  // link.
  manager->database = {WayPointDatabase{{{1, {0, 0, 0}, {42, 2}}, {2, {1, 0, 0}, {42}}}}};
  manager->Load(0);
  EXPECT_EQ(Links(), (std::vector<std::vector<int>>{{2}, {1}}));
}

TEST_F(WayPointManagerTest, AGraphSavedAndLoadedAgainIsTheSameAndReusesItsWaypoints) {
  manager->database = {WayPointDatabase{{{0, {0, 0, 1}, {1}}, {1, {1, 0, 1}, {0}}}}};
  manager->Load(0);
  WayPoint* extra = manager->Rent();
  extra->id = 5;
  extra->transform()->SetLocalPosition({4, 0, 4});
  extra->connects1 = {manager->wayPoints[1]};
  manager->wayPoints.emplace_back(extra);
  // The database holds one graph at this point, so Add(1) appends at index 1, while Add(0)
  // overwrites index 0.
  manager->Add(1);
  manager->Add(0);
  ASSERT_EQ(manager->database.size(), 2u);
  const std::string saved = tovan::ToStoredJson(manager->database[1]).dump();
  EXPECT_EQ(saved, tovan::ToStoredJson(manager->database[0]).dump()) << "Add(0) replaced the first graph";
  // The link from 5 to 1 is saved one-way, just as it stands, and the positions are local: the
  // first x is 0.0, not 10.0.
  EXPECT_EQ(saved, R"({"data":[{"id":0,"pos":{"x":0.0,"y":0.0,"z":1.0},"connects":[1]},)"
                   R"({"id":1,"pos":{"x":1.0,"y":0.0,"z":1.0},"connects":[0]},)"
                   R"({"id":5,"pos":{"x":4.0,"y":0.0,"z":4.0},"connects":[1]}]})");

  // Waypoints 0 and 1 name each other in the saved graph, yet each ends up with the other once; 1
  // also gains 5 from the far end's link.
  manager->Load(1);
  EXPECT_EQ(Links(), (std::vector<std::vector<int>>{{1}, {0, 5}, {1}})) << "loading makes 5's link two-way";
  EXPECT_EQ(manager->wayPoints[2]->transform()->localPosition(), engine::Vector3(4, 0, 4));
  EXPECT_EQ(manager->pool()->All().size(), 3u) << "the three waypoints were rented again, not made anew";
}

TEST_F(WayPointManagerTest, AMissingGraphChangesNothing) {
  manager->database = {WayPointDatabase{{{0, {0, 0, 0}, {}}}}};
  manager->Load(0);
  manager->Load(3);
  EXPECT_EQ(manager->wayPoints.size(), 1u);
  // The whole list of problems is compared, so the load of graph 0 must have logged nothing.
  EXPECT_EQ(log().Problems(), std::vector<std::string>{"WayPointManager: no saved graph 3 among 1"});
}

TEST_F(WayPointManagerTest, WaypointsAlreadyUnderTheManagerAreAdoptedHiddenAndCanBeRenamed) {
  engine::GameObject* other = engine::GameObject::Create("other");
  WayPointManager* second = nullptr;
  {
    // The two waypoints are listed while the scope is open; the manager has taken them over and
    // switched them off by the time it has closed.
    engine::ConstructionScope scope;
    second = other->AddComponent<WayPointManager>();
    second->templates = manager->templates;
    for (int i = 0; i < 2; ++i) {
      second->wayPoints.emplace_back(
          manager->templates.prefab().Instantiate(other->transform())->GetComponent<WayPoint>());
    }
  }
  EXPECT_FALSE(second->wayPoints[0]->gameObject()->activeSelf());
  second->LoadChildren();
  EXPECT_TRUE(second->wayPoints.empty()) << "hidden waypoints are not children to load";
  // Renting hands out the two adopted waypoints and makes them active, so the next LoadChildren
  // finds both and the pool stays at two.
  second->Rent();
  second->Rent();
  second->LoadChildren();
  second->SetIdAndRename();
  ASSERT_EQ(second->wayPoints.size(), 2u);
  EXPECT_EQ(second->wayPoints[1]->id, 1);
  EXPECT_EQ(second->wayPoints[1]->gameObject()->name(), "WayPoint (1)");
  EXPECT_EQ(second->pool()->All().size(), 2u);
}

TEST_F(WayPointManagerTest, TheClosestWaypointAndTheTwoEndsOfARoute) {
  EXPECT_EQ(manager->ClosestToTarget({0, 0, 0}), nullptr);
  EXPECT_TRUE(manager->FindPos({0, 0, 0}, {1, 0, 0}).ToList().empty());
  manager->database = {WayPointDatabase{{{0, {0, 0, 0}, {}}, {1, {2, 0, 0}, {}}, {2, {-2, 0, 0}, {}}}}};
  manager->Load(0);
  // World positions are 10 to the right of the local ones.
  EXPECT_EQ(manager->ClosestToTarget({11, 0, 0})->id, 0) << "a tie goes to the first";
  EXPECT_EQ(manager->ClosestToTarget({13, 0, 5})->id, 1);
  // The waypoints stand at world x 10, 12 and 8 and have no links between them. The result is the
  // waypoint nearest to each end, 8 for 7 and 12 for 12.5.
  EXPECT_EQ(manager->FindPos({7, 0, 0}, {12.5f, 0, 0}).ToList(), (std::vector<engine::Vector3>{{8, 0, 0}, {12, 0, 0}}));
}

}  // namespace
}  // namespace Mobrix
