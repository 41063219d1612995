// LookParts: the pieces the scene's looks are laid out from: canvases scaled from the 1080x1920 portrait layout,
// rectangles between anchors, images, labels, button faces and a popup's shade, panel and title.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tovan {
class BasePopup;
class BuiltInButton;
}  // namespace tovan

namespace Mobrix::SceneLook {

inline constexpr engine::Vector2 kReferencePixels{1080.0f, 1920.0f};
inline constexpr engine::Color kPlayBar{0.05f, 0.06f, 0.1f, 0.85f};
inline constexpr engine::Color kLabel{0.96f, 0.96f, 0.96f, 1.0f};
inline constexpr engine::Color kDarkLabel{0.1f, 0.1f, 0.12f, 1.0f};
inline constexpr engine::Color kPlate{0.18f, 0.21f, 0.3f, 1.0f};
inline constexpr engine::Color kSecondFace{0.62f, 0.68f, 0.78f, 1.0f};
/// The shade a popup lies on.
inline constexpr engine::Color kPopupShade{0.0f, 0.0f, 0.0f, 0.55f};
/// Popups draw over every screen, the loading screen included; their buttons over them.
inline constexpr int kPopupOrder = 20;
/// A popup's panel when it has no size of its own.
inline constexpr engine::Vector2 kPopupPanelPixels{860.0f, 880.0f};
/// A popup button's face.
inline constexpr engine::Vector2 kPopupButtonPixels{560.0f, 160.0f};

/// A screen-space canvas scaled from the reference resolution under `owner`; drawn, and catching the pointer, by
/// `sortingOrder`. It is active exactly while its owner is, so each screen shows only while it is shown.
engine::ui::RectTransform* AddCanvas(const std::string& name, engine::Transform* owner, int sortingOrder);
/// A rectangle between the anchors `from` and `to` of its parent (fractions of its size), grown by `size`.
engine::ui::RectTransform* AddArea(const std::string& name, engine::Transform* parent, engine::Vector2 from,
                                   engine::Vector2 to, engine::Vector2 size = engine::Vector2::zero());
/// `area` laid out as AddArea lays out a new one.
void PlaceArea(engine::ui::RectTransform& area, engine::Vector2 from, engine::Vector2 to,
               engine::Vector2 size = engine::Vector2::zero());
engine::ui::Image* AddImage(engine::ui::RectTransform& area, engine::Color color, bool catchesPointer);
/// `text` drawn centred in `fontSize` and `color`, letting the pointer through.
void StyleText(engine::ui::Text& text, int fontSize, engine::Color color);
/// A centred text on `area`, which lets the pointer through.
engine::ui::Text* AddText(engine::ui::RectTransform& area, const std::string& text, int fontSize, engine::Color color);
/// A centred label of `size` at the anchor `at` of `parent`; it lets the pointer through.
engine::ui::Text* AddLabel(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                           const std::string& text, int fontSize, engine::Color color);
/// A face for a plain button of a screen: its own canvas under the button, its shape ("ButtonFace") at `at` of the
/// screen, labelled in dark letters `fontShare` of its height.
engine::ui::RectTransform* AddPlainButtonFace(engine::GameObject& button, int sortingOrder, engine::Vector2 at,
                                              engine::Vector2 size, const std::string& text, engine::Color face,
                                              float fontShare = 0.45f);
/// A face for a game button: a UI button on the button's own object, as the button base expects, and a canvas of
/// its own (sorted by `sortingOrder`) with its shape ("Face") at `at` of the screen.
void AddButtonFace(tovan::BuiltInButton& button, int sortingOrder, engine::Vector2 at, engine::Vector2 size,
                   const std::string& text, engine::Color face);
/// A popup's shade over the screen, its panel ("Panel", `panelSize` at the screen's centre) and title, and a face
/// for each of its game buttons, the first one bright, labelled in order by `labels`. Returns the panel.
/// The first button's face is at `firstButtonY` of the screen's height, each next one a tenth lower.
/// Where a point `at` of a popup's panel of `panel` canvas units, centred on the screen, lies on the screen: faces
/// are placed in screen fractions.
engine::Vector2 OnScreen(engine::Vector2 panel, engine::Vector2 at);
/// The popup's close button: a face inside its panel's top right corner, over the title band, drawn at
/// `sortingOrder`.
void DressClose(tovan::BasePopup& popup, engine::Vector2 panel, int sortingOrder = kPopupOrder + 1);
engine::ui::RectTransform* DressPopup(tovan::BasePopup& popup, const std::string& title,
                                      const std::vector<std::string>& labels,
                                      engine::Vector2 panelSize = kPopupPanelPixels, float firstButtonY = 0.47f);

}  // namespace Mobrix::SceneLook
