// BoardScene: the puzzle board's scene data, as the editor would have set it: the named layers, the templates of
// vehicles, obstacles, the walker and lanes, the road presets, the check point, the drag plane, the camera, and the
// board and game tuning defaults.
#pragma once

#include <memory>
#include <vector>

#include "game/puzzle/BoardSetting.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/ObjectKey.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "widgets/SceneSetting.h"
#include "widgets/TransformConfigData.h"

namespace Mobrix::BoardScene {

/// Layer numbers; "vehicle" and "block" are 5 or more, as the masks built from them expect.
inline constexpr int kVehicleLayer = 8;
inline constexpr int kBlockLayer = 9;
inline constexpr int kRoadBlockLayer = 10;
inline constexpr int kFlyingLayer = 11;
inline constexpr int kPlaneLayer = 12;

/// Units per second of the vehicles' followers, on the lanes and the road.
inline constexpr float kVehicleSpeed = 1.9f;
/// Vehicles return to their pool once their road ends beyond this z.
inline constexpr float kRoadEndZ = 26.0f;
/// The board's exit check point: past every preset's top edge, short of z 20.
inline constexpr float kCheckPointZ = 11.5f;

/// The box of each vehicle template by key: width, height, length.
inline const std::vector<engine::Vector3> kVehicleSizes{{0.8f, 0.8f, 1.6f}, {0.8f, 0.9f, 2.2f}, {0.9f, 1.2f, 3.0f}};

/// The colours the templates are drawn in: vehicles by their level colour (one for each colour a vehicle of
/// colour 0 may draw), then obstacles and the walker.
inline const std::vector<engine::Color> kVehicleColors{
    {0.86f, 0.2f, 0.22f, 1.0f}, {0.2f, 0.47f, 0.9f, 1.0f}, {0.95f, 0.8f, 0.15f, 1.0f}, {0.25f, 0.75f, 0.35f, 1.0f}};
inline constexpr engine::Color kObstacleColor{0.55f, 0.5f, 0.45f, 1.0f};
inline constexpr engine::Color kWalkerColor{0.85f, 0.35f, 0.85f, 1.0f};

/// A road preset: the board's edges, which the road runs along.
struct RoadPreset {
  float top;
  float right;
  float bottom;
  float left;
};
/// The shipped levels use the first two; the large ones hold boards of 160 and 640 vehicles.
inline const std::vector<RoadPreset> kRoadPresets{
    {7.2f, 5.2f, -1.2f, -1.2f}, {9.2f, 7.2f, -1.2f, -1.2f}, {19.2f, 16.2f, -1.2f, -1.2f}, {39.2f, 32.2f, -1.2f, -1.2f}};

/// Portrait screens the camera presets are fitted to (width / height), and the free border around the road.
inline constexpr float kFitAspect = 9.0f / 16.0f;
inline constexpr float kFitMargin = 1.0f;
/// The level-start camera move: from a view this much wider onto the fitted one.
inline constexpr float kCameraStartZoom = 1.3f;

/// What the board scene made beside the board's own references.
struct Objects {
  engine::GameObject* board = nullptr;
  engine::BoxCollider* hitPlane = nullptr;
  engine::Camera* camera = nullptr;
  /// The scene preset switcher for the controller: preset n shows road n and gives the camera rig its list n.
  tovan::SceneSetting* sceneSetting = nullptr;
};

void NameLayers();
/// Stops: vehicles, blocks and road blocks. Blocking in the level check: vehicles and blocks.
int LayerStop();
int LayerCheckBlock();

engine::Prefab VehicleTemplate(int key);
/// A bin (type TrashBin) or blocker (type Blocker) of key 0.
engine::Prefab ObstacleTemplate(ObjectType type);
/// The pedestrian (type Human, key 0): a mighty obstacle with her route runner.
engine::Prefab WalkerTemplate();
engine::Prefab LaneTemplate();

/// The camera looking down on road preset `preset`, fitted to show it whole with a margin; `zoom` widens the view.
tovan::TransformConfigData CameraPreset(const RoadPreset& preset, float zoom);

/// Builds the board objects under a fresh scene root and fills `board`: pools with every template, the roads, the
/// check point, the camera rig, and a hidden magnet and tutorial hand.
Objects Build(BoardSetup& board);

BoardSetting DefaultBoardSetting();
std::unique_ptr<CurrentGameSetting> DefaultGameSetting();

}  // namespace Mobrix::BoardScene
