#include "app/scene/BoardScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "animation/effects/TiltObjectScript.h"
#include "binding/scripts/IndexBindingMaterialChange.h"
#include "game/puzzle/ImpedimentView.h"
#include "game/puzzle/MoveScriptBase.h"
#include "game/puzzle/MoveView.h"
#include "game/puzzle/MySplineAnimate.h"
#include "game/puzzle/RoadCheckPointView.h"
#include "game/puzzle/RuntimeSplineView.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/audio/SoundEnum.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/math/Quaternion.h"
#include "platform/spline/SplineContainer.h"
#include "widgets/CameraAboveBanner.h"
#include "widgets/TransformByResolution.h"

namespace Mobrix::BoardScene {

namespace {

using engine::Vector3;
using spline::BezierKnot;

/// How far a vehicle reversing off the board drives along the road before it joins the road's traffic: within the
/// asphalt's half width, so that it stays on the road also where a lane ends at a corner.
constexpr float kExitLength = 0.5f;

/// A bumped vehicle's body tips this far toward the side it was hit from and back, over this long.
constexpr float kBumpTiltDegrees = 8.0f;
constexpr float kBumpTiltSeconds = 0.4f;

/// Knots along a straight line whose handles point along it: every curve between them stays straight.
std::vector<BezierKnot> StraightKnots(const std::vector<Vector3>& points, float handle) {
  std::vector<BezierKnot> knots;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector3 next = i + 1 < points.size() ? points[i + 1] : points[i] + (points[i] - points[i - 1]);
    const Vector3 previous = i > 0 ? points[i - 1] : points[i] - (next - points[i]);
    const Vector3 out = (next - points[i]).normalized() * handle;
    const Vector3 in = (previous - points[i]).normalized() * handle;
    knots.emplace_back(points[i], in, out);
  }
  return knots;
}

spline::SplineContainer* Container(engine::GameObject& parent, const std::string& name, std::vector<BezierKnot> knots) {
  engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
  auto* container = object->AddComponent<spline::SplineContainer>();
  container->Spline().SetKnots(std::move(knots));
  return container;
}

/// Where a preset's road ends: past the top of a large board, so that vehicles leave it upwards there too.
float RoadEndZ(const RoadPreset& preset) { return std::max(kRoadEndZ, preset.top + kRoadEndZ - kRoadPresets[1].top); }

/// The road of a preset: along the top to the left, down the left edge, along the bottom, up the right edge and on
/// beyond the check point to where vehicles leave.
engine::GameObject* Road(const RoadPreset& preset, int index, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("Road" + std::to_string(index), parent);
  auto* container = object->AddComponent<spline::SplineContainer>();
  std::vector<BezierKnot> knots;
  const std::vector<Vector3> corners{{preset.right, 0, preset.top},   {preset.left, 0, preset.top},
                                     {preset.left, 0, preset.bottom}, {preset.right, 0, preset.bottom},
                                     {preset.right, 0, preset.top},   {preset.right, 0, RoadEndZ(preset)}};
  // Each corner knot has no handles, so the road turns on the spot and each side stays straight.
  for (const Vector3& corner : corners) knots.emplace_back(corner);
  container->Spline().SetKnots(std::move(knots));
  auto* view = object->AddComponent<RoadCheckPointView>();
  view->spline = engine::Ref<spline::SplineContainer>(container);
  view->positionIndexes = {1, 3, 2, 1};
  return object;
}

/// The drawn box of a template, over its collider, in its own material; on `on`, the root itself or a child at
/// its origin.
engine::MeshRenderer* AddBody(engine::GameObject& root, const engine::BoxCollider& box, engine::Color color,
                              engine::GameObject* on = nullptr) {
  auto* body = (on ? *on : root).AddComponent<engine::MeshRenderer>();
  body->localBounds = engine::Bounds(box.center(), box.size());
  body->sharedMaterial = std::make_shared<engine::Material>(root.name());
  body->sharedMaterial->SetColor(color);
  return body;
}

/// The drawn body of a board object on a child, with the reaction that tilts it when something bumps the object:
/// the collider and the lane stay as they are.
void AddBumpedBody(engine::GameObject& root, const engine::BoxCollider& box, engine::Color color, ObjectView& view) {
  engine::GameObject* shell = engine::GameObject::Create("Body", root.transform());
  view.meshRenderer = engine::Ref<engine::MeshRenderer>(AddBody(root, box, color, shell));
  auto* tilt = shell->AddComponent<tovan::TiltObjectScript>();
  tilt->size = engine::Vector2(box.size().x / 2.0f, box.size().z / 2.0f);
  tilt->rotateAngle = engine::Vector2(kBumpTiltDegrees, kBumpTiltDegrees);
  tilt->time = kBumpTiltSeconds;
  // Over and back upright.
  tilt->curve = engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 0.0f}});
  view.directionHitScript = engine::Ref<tovan::DirectionHitScriptBase>(tilt);
}

}  // namespace

void NameLayers() {
  engine::LayerMask::SetLayerName(kVehicleLayer, "vehicle");
  engine::LayerMask::SetLayerName(kBlockLayer, "block");
  engine::LayerMask::SetLayerName(kRoadBlockLayer, "roadBlock");
  engine::LayerMask::SetLayerName(kFlyingLayer, "flying");
  engine::LayerMask::SetLayerName(kPlaneLayer, "plane");
}

int LayerStop() { return engine::LayerMask::GetMask("vehicle", "block", "roadBlock"); }
int LayerCheckBlock() { return engine::LayerMask::GetMask("vehicle", "block"); }

engine::Prefab VehicleTemplate(int key) {
  const Vector3 size = kVehicleSizes.at(static_cast<std::size_t>(key));
  return engine::Prefab("Car" + std::to_string(key), [key, size](engine::GameObject& root) {
    root.SetLayer(kVehicleLayer);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(Vector3(0.0f, size.y / 2.0f, 0.0f));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    auto* follower = root.AddComponent<MySplineAnimate>();
    follower->loopMode = LoopMode::Once;
    follower->method = Method::Speed;
    // Just under the probe's pace (the game setting's moveSpeed), so a vehicle never runs into what its one-step
    // probe has not yet seen.
    follower->SetMaxSpeed(kVehicleSpeed);
    follower->alignmentMode = AlignmentMode::SplineElement;
    auto* vehicle = root.AddComponent<VehicleView>();
    vehicle->key = ObjectKey(ObjectType::Car, key, 0);
    vehicle->coll = engine::Ref<engine::BoxCollider>(box);
    vehicle->hitCollider = engine::Ref<engine::Collider>(box);
    vehicle->body = engine::Ref<engine::Rigidbody>(body);
    vehicle->rigid = vehicle->body;
    vehicle->splineAnimate = engine::Ref<MySplineAnimate>(follower);
    vehicle->randomColor = {0, 1, 2, 3};
    vehicle->sound = tovan::IntFloat(static_cast<int>(SoundEnum::TouchItem), 0.1f);
    AddBumpedBody(root, *box, kVehicleColors.at(static_cast<std::size_t>(key)), *vehicle);
    // The level colour the vehicle is given picks its material from the palette.
    auto* colour = root.AddComponent<tovan::IndexBindingMaterialChange>();
    colour->meshRenderer = vehicle->meshRenderer;
    for (const engine::Color& shade : kVehicleColors) {
      colour->materials.push_back(std::make_shared<engine::Material>(root.name()));
      colour->materials.back()->SetColor(shade);
    }
    vehicle->colorBindings = {engine::Ref<tovan::IndexBindingScript>(colour)};
  });
}

engine::Prefab ObstacleTemplate(ObjectType type) {
  const Vector3 size = type == ObjectType::TrashBin ? Vector3(0.6f, 0.8f, 0.6f) : Vector3(0.8f, 0.8f, 0.8f);
  return engine::Prefab(engine::EnumName(type), [type, size](engine::GameObject& root) {
    root.SetLayer(kBlockLayer);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(Vector3(0.0f, size.y / 2.0f, 0.0f));
    auto* obstacle = root.AddComponent<ImpedimentView>();
    obstacle->key = ObjectKey(type, 0, 0);
    obstacle->coll = engine::Ref<engine::BoxCollider>(box);
    obstacle->colliders = {engine::Ref<engine::Collider>(box)};
    AddBumpedBody(root, *box, kObstacleColor, *obstacle);
  });
}

engine::Prefab WalkerTemplate() {
  return engine::Prefab("Human", [](engine::GameObject& root) {
    root.SetLayer(kBlockLayer);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(0.5f, 1.7f, 0.5f));
    box->SetCenter(Vector3(0.0f, 0.85f, 0.0f));
    auto* walk = root.AddComponent<MoveScriptLady>();
    walk->speed = 1.0f;
    walk->delay = 0.5f;
    auto* walker = root.AddComponent<ImpedimentView>();
    walker->key = ObjectKey(ObjectType::Human, 0, 0);
    walker->coll = engine::Ref<engine::BoxCollider>(box);
    walker->colliders = {engine::Ref<engine::Collider>(box)};
    walker->moveScriptBase = engine::Ref<MoveScriptBase>(walk);
    walker->mighty = true;
    walker->meshRenderer = engine::Ref<engine::MeshRenderer>(AddBody(root, *box, kWalkerColor));
  });
}

engine::Prefab LaneTemplate() {
  return engine::Prefab("Lane", [](engine::GameObject& root) {
    // Rear end, two rear knots, the centre at the vehicle, two front knots, front end; fitting stretches the ends.
    spline::SplineContainer* lane = Container(
        root, "main",
        StraightKnots(
            {{0, 0, -1.0f}, {0, 0, -0.9f}, {0, 0, -0.8f}, {0, 0, 0}, {0, 0, 0.8f}, {0, 0, 0.9f}, {0, 0, 1.0f}}, 0.03f));
    // A vehicle reversing out ends its lane on the road's middle line, where the road runs toward the lane's +x
    // on every side of the board (it goes round the board one way): the exit takes it along the road from there.
    spline::SplineContainer* exit =
        Container(root, "exit", StraightKnots({{0, 0, 0}, {kExitLength / 2.0f, 0, 0}, {kExitLength, 0, 0}}, 0.1f));
    auto* splines = root.AddComponent<RuntimeSplineView>();
    splines->spline = engine::Ref<spline::SplineContainer>(lane);
    splines->spline2 = engine::Ref<spline::SplineContainer>(exit);
    splines->centerPointIndex = 3;
    auto* view = root.AddComponent<MoveView>();
    view->runtimeSplineView = engine::Ref<RuntimeSplineView>(splines);
    view->escapeLength = 1.0f;
  });
}

Objects Build(BoardSetup& board) {
  NameLayers();
  engine::ConstructionScope scope;
  Objects made;
  made.board = engine::GameObject::Create("Board");
  engine::Transform* root = made.board->transform();

  board.objects.container = engine::Ref<engine::Transform>(root);
  for (int key = 0; key < static_cast<int>(kVehicleSizes.size()); ++key)
    board.objects.templates.emplace_back(VehicleTemplate(key));
  board.objects.templates.emplace_back(ObstacleTemplate(ObjectType::TrashBin));
  board.objects.templates.emplace_back(ObstacleTemplate(ObjectType::Blocker));
  board.objects.templates.emplace_back(WalkerTemplate());
  board.moveViews.container = engine::Ref<engine::Transform>(engine::GameObject::Create("Lanes", root)->transform());
  board.moveViews.templates.emplace_back(LaneTemplate());

  for (std::size_t i = 0; i < kRoadPresets.size(); ++i)
    board.roads.emplace_back(Road(kRoadPresets[i], static_cast<int>(i), root)->GetComponent<RoadCheckPointView>());
  engine::GameObject* checkPoint = engine::GameObject::Create("CheckPoint", root);
  checkPoint->transform()->SetPosition(Vector3(0.0f, 0.0f, kCheckPointZ));
  board.checkPoint = engine::Ref<engine::Transform>(checkPoint->transform());
  engine::GameObject* magnet = engine::GameObject::Create("Magnet", root);
  magnet->SetActive(false);
  board.magnetize = engine::Ref<engine::Transform>(magnet->transform());

  engine::GameObject* plane = engine::GameObject::Create("HitPlane", root);
  plane->SetLayer(kPlaneLayer);
  made.hitPlane = plane->AddComponent<engine::BoxCollider>();
  made.hitPlane->SetSize(Vector3(200.0f, 0.01f, 200.0f));

  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition(Vector3(3.0f, 30.0f, 4.0f));
  cameraObject->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  made.camera = cameraObject->AddComponent<engine::Camera>();
  made.camera->orthographic = true;
  made.camera->orthographicSize = 8.0f;
  cameraObject->AddComponent<tovan::CameraAboveBanner>()->camera = engine::Ref<engine::Camera>(made.camera);

  // Each road preset has its camera list: a wider view the level starts from, and the fitted one it moves to.
  auto* rig = cameraObject->AddComponent<tovan::TransformByResolution>();
  rig->sourceCamera = engine::Ref<engine::Camera>(made.camera);
  rig->scale = false;
  for (const RoadPreset& preset : kRoadPresets)
    rig->listPresets.push_back({"road", {CameraPreset(preset, kCameraStartZoom), CameraPreset(preset, 1.0f)}});
  board.cameraPosition = engine::Ref<tovan::TransformByResolution>(rig);

  made.sceneSetting = made.board->AddComponent<tovan::SceneSetting>();
  for (std::size_t road = 0; road < board.roads.size(); ++road) {
    tovan::ScenceSettingTarget target;
    target.target = engine::Ref<engine::Transform>(board.roads[road]->transform());
    for (std::size_t preset = 0; preset < kRoadPresets.size(); ++preset) {
      tovan::ScenceSettingTargetConfig config;
      config.active = preset == road;
      target.configs.push_back(config);
    }
    made.sceneSetting->targets.push_back(std::move(target));
  }
  made.sceneSetting->cameraSettings = engine::Ref<tovan::PresetSettingView>(rig);
  return made;
}

tovan::TransformConfigData CameraPreset(const RoadPreset& preset, float zoom) {
  const float halfWidth = (preset.right - preset.left) / 2.0f;
  const float halfHeight = (preset.top - preset.bottom) / 2.0f;
  tovan::TransformConfigData config;
  config.aspect = kFitAspect;
  config.position = Vector3((preset.left + preset.right) / 2.0f, 30.0f, (preset.bottom + preset.top) / 2.0f);
  config.quaternion = engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
  // An orthographic size is half the view's height; the width must fit too on a narrow screen.
  config.camSize = (std::max(halfHeight, halfWidth / kFitAspect) + kFitMargin) * zoom;
  return config;
}

BoardSetting DefaultBoardSetting() {
  BoardSetting setting;
  // A damped swing back and forth along the direction of the bump.
  setting.dampCurve =
      engine::AnimationCurve({{0.0f, 0.0f}, {0.2f, -1.0f}, {0.45f, 0.6f}, {0.7f, -0.3f}, {0.85f, 0.1f}, {1.0f, 0.0f}});
  return setting;
}

std::unique_ptr<CurrentGameSetting> DefaultGameSetting() { return std::make_unique<CurrentGameSetting>(); }

}  // namespace Mobrix::BoardScene
