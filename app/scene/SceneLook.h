// SceneLook: what the game's scene shows of itself, as the editor would have laid it out: an interface canvas for
// the loading, home and play screens and the popups (their buttons take the pointer), the play screen's readouts of
// the game, the event system that routes the pointer, and the world's look (vehicles, obstacles and the walker are
// drawn by their renderers, which the board scene's templates carry).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/math/Color.h"

namespace Mobrix {
class GameController;
}

namespace Mobrix::SceneLook {

/// A text that shows, every frame, what `read` makes of the game's controller; with no controller it keeps its text.
class GameReadout : public engine::Behaviour {
 public:
  TOVAN_TYPE(GameReadout, engine::Behaviour)

  engine::Ref<engine::ui::Text> text;
  std::function<std::string(const GameController&)> read;
  /// Shown while the text says something.
  engine::Ref<engine::ui::Image> plate;

 protected:
  void Update() override;
};

/// The win popup's three stars, lit one after another, `secondsApart` real seconds apart, up to the stars the last
/// win earned; the others stay dark.
class StarRow : public engine::Behaviour {
 public:
  TOVAN_TYPE(StarRow, engine::Behaviour)

  std::vector<engine::Ref<engine::ui::Text>> stars;
  float secondsApart = 0.4f;

 protected:
  void OnEnable() override { _seconds = 0.0f; }
  void Update() override;

 private:
  float _seconds = 0.0f;
};

/// The stars the last win earned, 1 to 3.
int StarsEarned();

/// What the play screen's readouts and the win popup show of a controller.
std::string LevelLine(const GameController& controller);
/// "Moves N" while the level limits moves, else empty.
std::string MovesLine(const GameController& controller);
/// "Time M:SS" while the level is timed, else empty.
std::string TimeLine(const GameController& controller);
/// Why the level was lost ("Hit the walker", "Out of time", "Out of moves"), else empty.
std::string LossLine(const GameController& controller);

/// The loading screen's and home screen's backgrounds, and the Play button's face.
inline constexpr engine::Color kLoadingBackground{0.08f, 0.09f, 0.16f, 1.0f};
inline constexpr engine::Color kHomeBackground{0.14f, 0.42f, 0.36f, 1.0f};
inline constexpr engine::Color kPlayFace{0.98f, 0.72f, 0.16f, 1.0f};
/// A popup's panel, and the shade it lies on.
inline constexpr engine::Color kPopupPanel{0.16f, 0.2f, 0.3f, 1.0f};
/// The win popup's stars, lit and dark.
inline constexpr engine::Color kStarLit{1.0f, 0.82f, 0.2f, 1.0f};
inline constexpr engine::Color kStarDark{0.3f, 0.34f, 0.44f, 1.0f};

/// Gives the screens built by GameScene::Build their canvases, rectangles, images and texts, turns the home
/// screen's Play button into a control the pointer clicks, and adds the event system. Call it right after
/// GameScene::Build, in the same construction scope.
void Dress();

/// GameScene::Build, then Dress: the start scene the hosts run.
void Build(engine::Scene& scene);

}  // namespace Mobrix::SceneLook
