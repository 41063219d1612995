// SceneLook: canvases laid out for a 1080x1920 portrait screen and scaled to the real one.
#include "app/scene/SceneLook.h"

#include <string>

#include "animation/base/RxAnimatorDoNothing.h"
#include "app/scene/GameScene.h"
#include "binding/buttons/BuiltInButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix::SceneLook {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr Vector2 kReferencePixels{1080.0f, 1920.0f};
constexpr Color kPlayBar{0.05f, 0.06f, 0.1f, 0.85f};
constexpr Color kLabel{0.96f, 0.96f, 0.96f, 1.0f};
constexpr Color kDarkLabel{0.1f, 0.1f, 0.12f, 1.0f};
/// Seconds of game time the loading screen shows at the least.
constexpr float kLoaderSeconds = 1.0f;

/// A screen-space canvas scaled from the reference resolution under `owner`; drawn, and catching the pointer, by
/// `sortingOrder`. It is active exactly while its owner is, so each screen shows only while it is shown.
RectTransform* AddCanvas(const std::string& name, engine::Transform* owner, int sortingOrder) {
  RectTransform* root = RectTransform::Create(name, owner);
  auto* canvas = root->gameObject()->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = root->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferencePixels);
  root->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
  return root;
}

/// A rectangle between the anchors `from` and `to` of its parent (fractions of its size), grown by `size`.
RectTransform* AddArea(const std::string& name, engine::Transform* parent, Vector2 from, Vector2 to,
                       Vector2 size = Vector2::zero()) {
  RectTransform* area = RectTransform::Create(name, parent);
  area->SetAnchorMin(from);
  area->SetAnchorMax(to);
  area->SetSizeDelta(size);
  area->SetAnchoredPosition(Vector2::zero());
  return area;
}

engine::ui::Image* AddImage(RectTransform& area, Color color, bool catchesPointer) {
  auto* image = area.gameObject()->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  image->raycastTarget = catchesPointer;
  return image;
}

engine::ui::Text* AddLabel(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                           const std::string& text, int fontSize, Color color) {
  RectTransform* area = AddArea(name, parent, at, at, size);
  auto* label = area->gameObject()->AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label->raycastTarget = false;
  return label;
}

/// The loading screen holds for its loader's time even when the kernel is ready at once, so that it is seen.
void DressLoading(tovan::LoadingScreen& screen) {
  RectTransform* canvas = AddCanvas("LoadingCanvas", screen.transform(), 10);
  AddImage(*AddArea("Background", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kLoadingBackground, true);
  AddLabel("Title", canvas, {0.5f, 0.6f}, {900.0f, 200.0f}, "Tovan", 140, kLabel);
  engine::ui::Text* loading =
      AddLabel("Loading", canvas, {0.5f, 0.4f}, {900.0f, 100.0f}, "Loading...", 60, kLabel);
  auto* loader = loading->gameObject()->AddComponent<tovan::RxAnimatorDoNothing>();
  loader->timeIn = kLoaderSeconds;
  screen.rxLoadings.emplace_back(loader);
}

/// The home screen's background and title, and a face for its Play button that the pointer clicks through a UI
/// button on the button's own object, as the button base expects.
void DressHome(engine::Transform* screen, tovan::BuiltInButton* play) {
  RectTransform* canvas = AddCanvas("HomeCanvas", screen, 0);
  AddImage(*AddArea("Background", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kHomeBackground, true);
  AddLabel("Title", canvas, {0.5f, 0.7f}, {900.0f, 200.0f}, "Tovan", 140, kLabel);
  if (!play) return;
  play->gameObject()->AddComponent<engine::ui::Button>();
  RectTransform* face = AddCanvas("PlayCanvas", play->transform(), 1);
  RectTransform* shape = AddArea("Face", face, {0.5f, 0.3f}, {0.5f, 0.3f}, {560.0f, 200.0f});
  AddImage(*shape, kPlayFace, true);
  AddLabel("Label", shape, {0.5f, 0.5f}, {560.0f, 200.0f}, "Play", 90, kDarkLabel);
}

/// A bar along the top that leaves the board to the pointer.
void DressPlay(engine::Transform* screen) {
  RectTransform* canvas = AddCanvas("PlayCanvas", screen, 0);
  RectTransform* bar = AddArea("TopBar", canvas, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 140.0f});
  bar->SetPivot({0.5f, 1.0f});
  AddImage(*bar, kPlayBar, false);
}

tovan::BuiltInButton* PlayButtonUnder(engine::GameObject& screen) {
  for (tovan::BuiltInButton* button : screen.GetComponentsInChildren<tovan::BuiltInButton>(true))
    if (button->GetBuiltInFunction() == tovan::BuiltInFunction::Play) return button;
  return nullptr;
}

}  // namespace

void Dress() {
  engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  engine::GameObject* screensObject = engine::GameObject::Find("ScreenRoot");
  auto* screens = screensObject ? screensObject->GetComponent<tovan::ScreenRoot>() : nullptr;
  if (!screens) return;
  if (tovan::LoadingScreen* loading = screens->loadingScreen.Get()) DressLoading(*loading);
  if (tovan::BaseScreen* home = screens->startScreen.Get())
    DressHome(home->transform(), PlayButtonUnder(*home->gameObject()));
  if (tovan::PlayScreen* play = screens->playScreen.Get()) DressPlay(play->transform());
}

void Build(engine::Scene& scene) {
  GameScene::Build(scene);
  Dress();
}

}  // namespace Mobrix::SceneLook
