// Interface items that follow world points on the canvas: when a world-to-canvas item's action runs, the timed
// self-return of a world-following item, the delayed In and placement of a 3D-to-canvas item, and the parameter
// that reads an effect's last index.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "animation/effects/BindFromWorldToCanvasComponent.h"
#include "animation/effects/From3DToCanvas.h"
#include "animation/effects/GetPointScriptFromView.h"
#include "animation/effects/WorldToCanvasPoolItem.h"
#include "kernel/pools/Pool.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/animation/effects/EffectTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace effecttest {

using tovan::StartActionWhen;

class CanvasItemTest : public testkit::EngineFixture {};

// One row of the table: the settings of a fresh item, and how many actions its handler must have
// seen right after Rent and half a second later.
struct ActionCase {
  StartActionWhen when;
  bool animateOnRent;
  int atRent;
  int afterHalfASecond;
};

TEST_F(CanvasItemTest, WhenAWorldToCanvasItemsActionRuns) {
  // The last two rows differ just in animateOnRent: an action that waits for the end of an
  // animation does not run if no animation was started.
  const ActionCase cases[] = {{StartActionWhen::OnRent, false, 1, 1},
                              {StartActionWhen::AfterTime, false, 0, 1},
                              {StartActionWhen::WhenFinishAnim, false, 0, 0},
                              {StartActionWhen::WhenFinishAnim, true, 0, 1}};
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "when " << static_cast<int>(c.when) << ", animate " << c.animateOnRent);
    // A new pool for each case, so the item is built with that case's settings and its handler
    // starts with no actions.
    tovan::Pool<tovan::WorldToCanvasPoolItem> pool(
        engine::Prefab("Item",
                       [c](engine::GameObject& o) {
                         auto* item = o.AddComponent<tovan::WorldToCanvasPoolItem>();
                         item->startActionWhen = c.when;
                         item->animateOnRent = c.animateOnRent;
                         item->delayAction = 0.25f;
                         item->handlers = {o.AddComponent<RecordingHandler>()};
                         auto* probe = o.AddComponent<ProbeAnimator>();
                         probe->frames = 10;
                         item->anims = {probe};
                       }),
        nullptr, 0.0f);
    tovan::WorldToCanvasPoolItem* item = pool.Rent();
    auto* handler = item->GetComponent<RecordingHandler>();
    EXPECT_EQ(handler->actions.size(), static_cast<std::size_t>(c.atRent));
    RunFor(0.5f);
    EXPECT_EQ(handler->actions.size(), static_cast<std::size_t>(c.afterHalfASecond));
    EXPECT_EQ(item->GetComponent<ProbeAnimator>()->ins, c.animateOnRent ? 1 : 0);
  }
}

TEST_F(CanvasItemTest, TheParameterReachesEveryHandlerAndADelayedActionEndsWithTheRental) {
  tovan::Pool<tovan::WorldToCanvasPoolItem> pool(
      engine::Prefab("Item",
                     [](engine::GameObject& o) {
                       auto* item = o.AddComponent<tovan::WorldToCanvasPoolItem>();
                       item->delayAction = 0.5f;
                       item->handlers = {o.AddComponent<RecordingHandler>(), o.AddComponent<RecordingHandler>()};
                     }),
      nullptr, 0.0f);
  tovan::WorldToCanvasPoolItem* item = pool.Rent();
  // Set after the rent but before the 0.5 s are over; the action picks the parameter up when it
  // runs. 42 is the third argument, and it is the part the handlers record.
  item->SetParameter(tovan::PointParameter(1, 2, 42));
  RunFor(0.6f);
  for (RecordingHandler* handler : item->gameObject()->GetComponents<RecordingHandler>()) {
    EXPECT_EQ(handler->actions, (std::vector<int>{42}));
  }
  item->Return();
  // The pool hands the copy just returned straight out again, so an action left over from either
  // rental would show up in the same handler.
  ASSERT_EQ(pool.Rent(), item);
  item->Return();  // before its delayed action
  RunFor(0.6f);
  // The one action is the first rental's 42. A second would mean that the delayed action had
  // outlived its Return.
  EXPECT_EQ(item->GetComponent<RecordingHandler>()->actions.size(), 1u);
}

TEST_F(CanvasItemTest, AFollowingItemReturnsItselfOnlyAboveATenthOfASecond) {
  // The two values lie at the bound and just above it: 0.1 itself means no self-return, while 0.11
  // returns within the 0.3 s run.
  for (const float returnAfter : {0.1f, 0.11f}) {
    SCOPED_TRACE(returnAfter);
    tovan::Pool<tovan::BindFromWorldToCanvasComponent> pool(
        engine::Prefab("Bar",
                       [returnAfter](engine::GameObject& o) {
                         o.AddComponent<tovan::BindFromWorldToCanvasComponent>()->returnAfter = returnAfter;
                       }),
        nullptr, 0.0f);
    tovan::BindFromWorldToCanvasComponent* item = pool.Rent();
    RunFor(0.3f);
    // Both sides are floats, which matters at the bound: 0.1f is slightly above the double 0.1, so
    // comparing with a double would turn the first case around.
    EXPECT_EQ(item->Active(), returnAfter <= 0.1f);
  }
}

TEST_F(CanvasItemTest, A3DToCanvasItemComesInAfterItsDelayAndSitsAtTheWorldPointsCanvasPosition) {
  auto scene = testkit::RootScene::Build([](testkit::RootScene& s) {
    s.screenRoot->playerCam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // A screen-space canvas without a scaler is as large as the screen.
    engine::Screen::SetResolution(1000, 2000);
    s.screenRoot->canvas =
        engine::ui::RectTransform::Create("Canvas")->gameObject()->AddComponent<engine::ui::Canvas>();
    s.screenRoot->canvas->UpdatePlacement();
    s.screenRoot->UpdateSize();
  });
  tovan::Pool<tovan::From3DToCanvas> pool(engine::Prefab("Marker",
                                                         [](engine::GameObject& o) {
                                                           auto* item = o.AddComponent<tovan::From3DToCanvas>();
                                                           item->rectTransform =
                                                               engine::ui::RectTransform::Create("rect", o.transform());
                                                           item->offset = {5.0f, -5.0f};
                                                           item->rxAnimators = {o.AddComponent<ProbeAnimator>()};
                                                         }),
                                          nullptr, 0.0f);
  tovan::From3DToCanvas* item = pool.Rent();
  auto* probe = item->GetComponent<ProbeAnimator>();
  EXPECT_EQ(probe->ins, 0) << "a delay of 0 still waits a frame";
  Step();
  EXPECT_EQ(probe->ins, 1);

  const engine::Camera* cam = scene->screenRoot->playerCam.Get();
  // Viewport {1, 1} is the top right corner, {500, 1000} from the centre of a 1000 by 2000 canvas.
  // The offset {5, -5} makes that {505, 995}. The 10 is the point's distance in front of the
  // camera.
  item->SetPosFromWorld(cam->ViewportToWorldPoint({1.0f, 1.0f, 10.0f}));
  const engine::Vector2 placed = item->rectTransform->anchoredPosition();
  EXPECT_NEAR(placed.x, 505.0f, 0.05f);
  EXPECT_NEAR(placed.y, 995.0f, 0.05f);
  // The middle of the view is the canvas's zero point, so just the offset's 5 is left in x.
  item->UpdatePos(cam, cam->ViewportToWorldPoint({0.5f, 0.5f, 10.0f}), {300.0f, 300.0f});
  EXPECT_NEAR(item->rectTransform->anchoredPosition().x, 5.0f, 0.05f);
}

TEST_F(CanvasItemTest, ThePointFromAViewCarriesTheEffectsLastIndex) {
  auto* source = engine::GameObject::Create("source")->AddComponent<tovan::GetPointScriptFromView>();
  const auto plain = source->GetPoint(29, 4);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->enumType, 29);
  EXPECT_EQ(plain->enumValue, 4);
  EXPECT_EQ(plain->value, 0);
  auto* effect = engine::GameObject::Create("effect")->AddComponent<tovan::EffectView>();
  // Attached after the first GetPoint call: the effect is read at the time of a call, so the value
  // goes from 0 without an effect to -1 before an index is set, and then to 6.
  source->effectView = effect;
  EXPECT_EQ(source->GetPoint(29, 4)->value, -1) << "no index shown yet";
  effect->SetIndex(6);
  EXPECT_EQ(source->GetPoint(29, 4)->value, 6);
  source->enumType = 3;
  source->enumValue = 8;
  // Without arguments the pair comes from the source's own fields, 3 and 8, and the result is a
  // plain value, not an optional.
  EXPECT_EQ(source->GetPoint().enumValue, 8);
  EXPECT_EQ(source->GetPoint().enumType, 3);
}

}  // namespace effecttest
