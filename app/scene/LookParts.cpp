// LookParts: the layout pieces every look of the scene shares.
#include "app/scene/LookParts.h"

#include "app/scene/SceneLook.h"
#include "binding/buttons/BuiltInButton.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "ui/popups/BasePopup.h"

namespace Mobrix::SceneLook {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr Color kPopupBand{0.25f, 0.31f, 0.45f, 1.0f};
constexpr Vector2 kCloseButton{110.0f, 100.0f};

/// The title band's height in canvas units, whatever the panel's size.
constexpr float kTitleBandPixels = 176.0f;

}  // namespace

// The raycaster is what lets the canvas's images receive the pointer; without it the faces would
// draw but take no press. Callers place their areas in fractions of the returned root, so of the
// whole screen.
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

// With equal anchors the span between them is zero and `size` is the real size; with spread
// anchors it is added to the span, so 28 on a stretched 190 wide parent gives 218. Zeroing the
// position drops any offset a reused rectangle still carries.
void PlaceArea(RectTransform& area, Vector2 from, Vector2 to, Vector2 size) {
  area.SetAnchorMin(from);
  area.SetAnchorMax(to);
  area.SetSizeDelta(size);
  area.SetAnchoredPosition(Vector2::zero());
}

RectTransform* AddArea(const std::string& name, engine::Transform* parent, Vector2 from, Vector2 to, Vector2 size) {
  RectTransform* area = RectTransform::Create(name, parent);
  PlaceArea(*area, from, to, size);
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
  // Both anchors are the same point, so `size` is the label's exact size.
  return AddText(*AddArea(name, parent, at, at, size), text, fontSize, color);
}

void StyleText(engine::ui::Text& text, int fontSize, Color color) {
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text.raycastTarget = false;
}

engine::ui::Text* AddText(RectTransform& area, const std::string& text, int fontSize, Color color) {
  auto* label = area.gameObject()->AddComponent<engine::ui::Text>();
  label->SetText(text);
  StyleText(*label, fontSize, color);
  return label;
}

// Puts no Button on the object, unlike AddButtonFace, so one already there is not doubled. The
// shape is returned for callers that recolour it.
RectTransform* AddPlainButtonFace(engine::GameObject& button, int sortingOrder, Vector2 at, Vector2 size,
                                  const std::string& text, Color face, float fontShare) {
  RectTransform* canvas = AddCanvas("FaceCanvas", button.transform(), sortingOrder);
  RectTransform* shape = AddArea("ButtonFace", canvas, at, at, size);
  AddImage(*shape, face, true);
  // The label's name is a key: the check-in look finds it with Find("Label") to switch its text.
  // The font size is cut to a whole number: a height of 130 at 0.45 gives 58.
  AddLabel("Label", shape, {0.5f, 0.5f}, size, text, static_cast<int>(size.y * fontShare), kDarkLabel);
  return shape;
}

void AddButtonFace(tovan::BuiltInButton& button, int sortingOrder, Vector2 at, Vector2 size, const std::string& text,
                   Color face) {
  // Added on every call, so a button should be dressed only once.
  button.gameObject()->AddComponent<engine::ui::Button>();
  RectTransform* canvas = AddCanvas("FaceCanvas", button.transform(), sortingOrder);
  RectTransform* shape = AddArea("Face", canvas, at, at, size);
  AddImage(*shape, face, true);
  AddLabel("Label", shape, {0.5f, 0.5f}, size, text, static_cast<int>(size.y * 0.45f), kDarkLabel);
}

// Scales the offset from the centre by the panel's share of the reference size. On a 900x1000
// panel, {0.5, 0.12} becomes {0.5, 0.302}, as 0.5 - 0.38 * 1000 / 1920 is about 0.302.
Vector2 OnScreen(Vector2 panel, Vector2 at) {
  return {0.5f + (at.x - 0.5f) * panel.x / kReferencePixels.x, 0.5f + (at.y - 0.5f) * panel.y / kReferencePixels.y};
}

void DressClose(tovan::BasePopup& popup, Vector2 panel, int sortingOrder) {
  if (!popup.close) return;
  // The face's centre, as a fraction of the panel: its right edge ends 40 units inside the panel's
  // and its top edge 70 below the panel's top. An 860x880 panel gives about {0.89, 0.86}.
  const Vector2 corner{1.0f - (kCloseButton.x * 0.5f + 40.0f) / panel.x,
                       1.0f - (kCloseButton.y * 0.5f + 70.0f) / panel.y};
  AddPlainButtonFace(*popup.close->gameObject(), sortingOrder, OnScreen(panel, corner), kCloseButton, "X", kSecondFace);
}

RectTransform* DressPopup(tovan::BasePopup& popup, const std::string& title, const std::vector<std::string>& labels,
                          Vector2 panelSize, float firstButtonY) {
  // Creation order is drawing order within this canvas: shade, panel, band, title. The shade
  // catches the pointer, so a press beside the panel does not reach the screen below.
  RectTransform* canvas = AddCanvas("PopupCanvas", popup.transform(), kPopupOrder);
  AddImage(*AddArea("Shade", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kPopupShade, true);
  RectTransform* panel = AddArea("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, panelSize);
  AddImage(*panel, kPopupPanel, true);
  // The gap above the band is 4% of the default panel height, 35.2 units, for every panel, so the
  // band keeps its 176 units. A height of 880 gives 0.76 to 0.96, one of 1400 about 0.85 to 0.97.
  const float bandLow = 1.0f - (kTitleBandPixels + 0.04f * kPopupPanelPixels.y) / panelSize.y;
  const float bandHigh = 1.0f - 0.04f * kPopupPanelPixels.y / panelSize.y;
  AddImage(*AddArea("TitleBand", panel, {0.04f, bandLow}, {0.96f, bandHigh}), kPopupBand, false);
  // A close button takes the band's right corner: the title keeps clear of it on both sides, so it stays centred.
  const float titleWidth = popup.close ? panelSize.x - 2.0f * (kCloseButton.x + 50.0f) : panelSize.x - 60.0f;
  // On an 860 wide panel the title gets 540 units beside a close button and 800 without one.
  AddLabel("Title", panel, {0.5f, (bandLow + bandHigh) * 0.5f}, {titleWidth, 160.0f}, title, popup.close ? 72 : 90,
           kLabel);
  // Only direct children count, and their order decides which label each button gets.
  std::vector<tovan::BuiltInButton*> buttons;
  for (const auto& child : popup.gameObject()->children())
    if (auto* button = child->GetComponent<tovan::BuiltInButton>()) buttons.push_back(button);
  // The shorter list ends the loop: a button without a label gets no face, and empty `labels`
  // leave all faces to the caller.
  for (std::size_t i = 0; i < buttons.size() && i < labels.size(); ++i) {
    // A tenth of the 1920 high layout is 192 units, which leaves 32 between faces 160 high.
    const Vector2 at{0.5f, firstButtonY - 0.1f * static_cast<float>(i)};
    AddButtonFace(*buttons[i], kPopupOrder + 1, at, kPopupButtonPixels, labels[i], i == 0 ? kPlayFace : kSecondFace);
  }
  return panel;
}

}  // namespace Mobrix::SceneLook
