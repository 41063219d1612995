// SceneLook: what the game's scene shows of itself, as the editor would have laid it out: an interface canvas for
// the loading, home and play screens (the home screen's Play button takes the pointer), the event system that routes
// the pointer to it, and the world's look (vehicles, obstacles and the walker are drawn by their renderers, which
// the board scene's templates carry).
#pragma once

#include "platform/engine/Scene.h"
#include "platform/math/Color.h"

namespace Mobrix::SceneLook {

/// The loading screen's and home screen's backgrounds, and the Play button's face.
inline constexpr engine::Color kLoadingBackground{0.08f, 0.09f, 0.16f, 1.0f};
inline constexpr engine::Color kHomeBackground{0.14f, 0.42f, 0.36f, 1.0f};
inline constexpr engine::Color kPlayFace{0.98f, 0.72f, 0.16f, 1.0f};

/// Gives the screens built by GameScene::Build their canvases, rectangles, images and texts, turns the home
/// screen's Play button into a control the pointer clicks, and adds the event system. Call it right after
/// GameScene::Build, in the same construction scope.
void Dress();

/// GameScene::Build, then Dress: the start scene the hosts run.
void Build(engine::Scene& scene);

}  // namespace Mobrix::SceneLook
