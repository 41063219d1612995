/*
 * Puts together a playable puzzle for tests and offers short ways to write its levels. BuildOn
 * creates the settings and the level list, then wires the controller, board, effects and popups
 * inside the callback it hands to the root builder. The returned scene owns the root, the settings
 * and the levels, while the controller only gets pointers to the last two. The item helpers take
 * world positions and share one conversion to cells.
 */
#include "tests/app/game/puzzle/PuzzleScene.h"

#include <string>
#include <utility>

#include "animation/effects/EffectView.h"
#include "animation/pools/PoolManager.h"
#include "app/scene/BoardScene.h"
#include "economy/rewards/PopupShowRewardInBox.h"
#include "game/puzzle/EffectEnum.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupMiniMode.h"
#include "ui/popups/PopupWin.h"
#include "widgets/SceneSetting.h"
#include "widgets/TransformByResolution.h"

namespace Mobrix::testing {

namespace {

constexpr float kSnap = 0.2f;

template <class T>
void AddPopup(testkit::RootScene& root) {
  engine::GameObject* object =
      engine::ui::RectTransform::Create(std::string(engine::Type::Of<T>().Name()), root.popupManager->transform())
          ->gameObject();
  // Switched off before the popup component is added, so the popup starts out hidden.
  object->SetActive(false);
  object->AddComponent<T>();
}

// The template holds nothing but an EffectView, which gives the pools something to rent without
// any artwork.
engine::Prefab EffectTemplate(const std::string& name) {
  return engine::Prefab(name, [](engine::GameObject& root) { root.AddComponent<tovan::EffectView>(); });
}

}  // namespace

std::unique_ptr<PuzzleScene> PuzzleScene::BuildOn(const BuildRoot& buildRoot, std::vector<Level> levels,
                                                  const Configure& configure) {
  auto scene = std::make_unique<PuzzleScene>();
  // The callback writes through this reference. The scene lives on the heap, so its address stays
  // the same when the pointer is returned.
  PuzzleScene& s = *scene;
  s.setting = BoardScene::DefaultGameSetting();
  s.levels = std::make_unique<LevelDatabase>();
  s.levels->levels = std::move(levels);
  // The root member is assigned only once the builder returns. Code running inside the callback,
  // `configure` included, still finds it null and has to go through the controller or the camera.
  s.root = buildRoot([&](testkit::RootScene& r) {
    // The cast is unchecked: the builder must have created a GameController or a type derived from
    // it.
    auto* controller = static_cast<GameController*>(r.gameController);
    s.controller = controller;
    const BoardScene::Objects objects = BoardScene::Build(controller->Board());
    s.camera = objects.camera;
    controller->cam = objects.camera;
    controller->hitPlane = objects.hitPlane;
    controller->sceneSetting = engine::Ref<tovan::SceneSetting>(objects.sceneSetting);
    // Drags are aimed through the camera: it takes its place at once instead of moving in over half a second.
    controller->Board().cameraPosition->turnOffTween = true;
    controller->currentGameSetting = s.setting.get();
    controller->levelDatabase = s.levels.get();
    controller->boardSetting = BoardScene::DefaultBoardSetting();
    controller->layerInputSelect.Set(BoardScene::kVehicleLayer);
    controller->layerStop = BoardScene::LayerStop();
    controller->layerCheckBlock = BoardScene::LayerCheckBlock();
    for (const auto& [key, name] :
         {std::pair{EffectEnum::Collide, "collide"}, std::pair{EffectEnum::Emoji, "emoji"},
          std::pair{EffectEnum::Crash, "crash"}, std::pair{EffectEnum::AddCoinInScene, "coin"}}) {
      r.pools->effectDescriptors.push_back({static_cast<int>(key), EffectTemplate(name), 0});
    }
    AddPopup<tovan::PopupWin>(r);
    AddPopup<tovan::PopupGameOver>(r);
    AddPopup<tovan::PopupContinue>(r);
    AddPopup<tovan::PopupContinue2>(r);
    AddPopup<tovan::PopupWin_MiniMode>(r);
    AddPopup<tovan::PopupGameOver_MiniMode>(r);
    AddPopup<tovan::PopupShowRewardInBox>(r);
    r.setting->time.delayStartGame = 0.0f;
    r.setting->time.delayStartInput = 0.1f;
    // Runs last, so a test can override any value set above.
    if (configure) configure(s);
  });
  return scene;
}

Level PuzzleScene::MakeLevel(std::vector<ObjectDescriptor> items, int time, int moves,
                             std::vector<std::vector<tovan::Point>> paths) {
  Level level;
  level.items = std::move(items);
  level.time = time;
  level.moves = moves;
  // A route is stored as parallel columns and rows: cells (1, 1) and (1, 5) become columns 1, 1
  // and rows 1, 5.
  for (const std::vector<tovan::Point>& route : paths) {
    tovan::ArrayPoint points;
    for (const tovan::Point& cell : route) {
      points.cols.push_back(cell.col);
      points.rows.push_back(cell.row);
    }
    level.paths.push_back(std::move(points));
  }
  return level;
}

tovan::Point PuzzleScene::Cell(float x, float z) {
  // Rounds to the nearest cell, since a float quotient can fall just below a whole number and
  // truncating would pick the neighbour. For example, 3.0 gives 15.
  return {engine::Mathf::RoundToInt(x / kSnap), engine::Mathf::RoundToInt(z / kSnap)};
}

ObjectDescriptor PuzzleScene::Vehicle(float x, float z, int direction, int key) {
  // Vehicles get colour 1 and no route.
  return ObjectDescriptor(ObjectType::Car, key, 1, Cell(x, z), direction, 0);
}

ObjectDescriptor PuzzleScene::Blocker(float x, float z) {
  return ObjectDescriptor(ObjectType::Blocker, 0, 0, Cell(x, z), 0, 0);
}

ObjectDescriptor PuzzleScene::Walker(float x, float z, int path) {
  // The route number is stored unchanged, so route 1 is the first entry in the list MakeLevel
  // fills.
  return ObjectDescriptor(ObjectType::Human, 0, 0, Cell(x, z), 0, path);
}

}  // namespace Mobrix::testing
