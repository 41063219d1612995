// DeveloperPanel: the tap target and the test panel's pages.
#include "app/scene/DeveloperPanel.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>
#include <utility>
#include <vector>

#include "devtools/BuiltInButtonTestSdk.h"
#include "devtools/ClickStreamShowButton.h"
#include "devtools/ServicesTestPanel.h"
#include "devtools/UIPreferenceEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Mobrix::DeveloperPanel {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

/// Over every screen and popup of the game.
constexpr int kPanelOrder = 100;
// The canvas scaler stretches this layout to the real screen, so the sizes below are in its units.
// Page::Row also divides by its height, so a change here moves the rows too.
constexpr Vector2 kReferencePixels{1080.0f, 1920.0f};
constexpr Vector2 kTargetPixels{160.0f, 160.0f};
constexpr Vector2 kRowPixels{900.0f, 96.0f};
constexpr float kRowPitch = 110.0f;
constexpr Color kBackground{0.05f, 0.06f, 0.1f, 0.92f};
constexpr Color kFace{0.62f, 0.68f, 0.78f, 1.0f};
constexpr Color kLabel{0.1f, 0.1f, 0.12f, 1.0f};

/// A rectangle of `size` centred at `at` (a fraction of its parent), with an image of `color`.
RectTransform* AddRect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, Color color) {
  RectTransform* area = RectTransform::Create(name, parent);
  // Both anchors sit on the same point, so the size delta is the rectangle's whole size and does
  // not depend on the parent's.
  area->SetAnchorMin(at);
  area->SetAnchorMax(at);
  area->SetSizeDelta(size);
  area->gameObject()->AddComponent<engine::ui::Image>()->SetColor(color);
  return area;
}

/// One row of a page, top to bottom, with its caption.
class Page {
 public:
  // The page stretches over its whole panel: anchors on opposite corners with no extra size. Pages
  // of one panel therefore cover each other, and one is to be shown at a time.
  Page(const std::string& name, RectTransform* panel) : _area(RectTransform::Create(name, panel)) {
    _area->SetAnchorMin(Vector2(0.0f, 0.0f));
    _area->SetAnchorMax(Vector2(1.0f, 1.0f));
    _area->SetSizeDelta(Vector2::zero());
  }

  engine::GameObject* object() const { return _area->gameObject(); }

  // Makes the row's face and caption and returns the control of type T on it. Calls fill the page
  // downwards, so the order of the calls is the order on the screen.
  template <class T>
  T* Row(const std::string& name, const std::string& caption) {
    // The counter goes up before use, so the first row lies at 1 - 110 / 1920 = 0.943 of the
    // page's height and the second at 0.885. On a panel 1700 units high that puts rows about 97
    // units apart, just over their height of 96.
    const float y = 1.0f - (kRowPitch * static_cast<float>(++_rows)) / kReferencePixels.y;
    RectTransform* row = AddRect(name, _area, Vector2(0.5f, y), kRowPixels, kFace);
    RectTransform* label = RectTransform::Create("Label", row);
    label->SetSizeDelta(kRowPixels);
    auto* text = label->gameObject()->AddComponent<engine::ui::Text>();
    text->SetText(caption);
    text->SetFontSize(44);
    text->SetColor(kLabel);
    // The caption covers the whole row, so it must let the pointer through to the control under
    // it.
    text->raycastTarget = false;
    // A text row has no control of its own: the caption is what the caller gets and later
    // rewrites, as with the coin count that starts at "0".
    if constexpr (std::is_same_v<T, engine::ui::Text>) {
      return text;
    } else {
      return row->gameObject()->AddComponent<T>();
    }
  }

 private:
  RectTransform* _area;
  int _rows = 0;
};

void AddSdkButton(Page& page, tovan::BuiltInFunctionTestSdk function) {
  const std::string name = engine::EnumName(function);
  // The enum value's name serves as both object name and caption. The test component goes on the
  // same object as the button and is told its function there.
  page.Row<engine::ui::Button>(name, name)->gameObject()->AddComponent<tovan::BuiltInButtonTestSdk>()->Enum = function;
}

}  // namespace

void Add(engine::Transform* parent) {
  RectTransform* canvas = RectTransform::Create("DeveloperCanvas", parent);
  canvas->gameObject()->AddComponent<engine::ui::Canvas>()->sortingOrder = kPanelOrder;
  auto* scaler = canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferencePixels);
  canvas->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();

  // The panel is centred and leaves a margin of 40 units at the sides and 110 above and below.
  RectTransform* panel = AddRect(kPanel, canvas, Vector2(0.5f, 0.5f), Vector2(1000.0f, 1700.0f), kBackground);
  auto* tests = panel->gameObject()->AddComponent<tovan::ServicesTestPanel>();
  Page ads("AdsPage", panel);
  tests->textCoin = ads.Row<engine::ui::Text>("TextCoin", "0");
  tests->watchAdsButton = ads.Row<engine::ui::Button>("WatchAdsButton", "Watch a video: +100");
  tests->btnBannerShow = ads.Row<engine::ui::Button>("BannerShowButton", "Show banner");
  tests->btnBannerHide = ads.Row<engine::ui::Button>("BannerHideButton", "Destroy banner");
  tests->btnBannerSwitchNative = ads.Row<engine::ui::Button>("BannerNativeButton", "Native banner");
  tests->btnBannerSwitchAdaptive = ads.Row<engine::ui::Button>("BannerAdaptiveButton", "Standard banner");
  tests->btnShowInterstitial = ads.Row<engine::ui::Button>("InterstitialButton", "Show interstitial");
  tests->dropdownRemoteKey = ads.Row<engine::ui::Dropdown>("RemoteKeyDropdown", "Remote key");
  tests->btnLogRemote = ads.Row<engine::ui::Button>("LogRemoteButton", "Log remote default");
  tests->btnDeleteAllPref = ads.Row<engine::ui::Button>("DeleteAllPrefsButton", "Delete all preferences");

  Page sdk("SdkPage", panel);
  // The rows follow the enum, so a new test function gets its button without a change here, but it
  // also pushes the preference rows further down.
  for (tovan::BuiltInFunctionTestSdk function : engine::EnumValues<tovan::BuiltInFunctionTestSdk>()) {
    AddSdkButton(sdk, function);
  }
  // The editor lives on the page's own object, so it is switched on and off together with its
  // fields.
  auto* editor = sdk.object()->AddComponent<tovan::UIPreferenceEditor>();
  editor->key = sdk.Row<engine::ui::InputField>("PreferenceKey", "");
  editor->value = sdk.Row<engine::ui::InputField>("PreferenceValue", "");
  editor->load = sdk.Row<engine::ui::Button>("PreferenceLoad", "Load");
  editor->save = sdk.Row<engine::ui::Button>("PreferenceSave", "Save");
  // The ads page is the one in view at first; this one would otherwise be drawn over it.
  sdk.object()->SetActive(false);

  // Pages and tabs are listed in the same order, ads first. Keep the two lists in step when adding
  // a page.
  tests->showObjects = {ads.object(), sdk.object()};
  for (const char* tab : {"AdsTab", "SdkTab"}) {
    // The list is empty for the first tab, which goes to 0.25, and holds one entry for the second,
    // which goes to 0.75. On the 1000 wide panel the tabs span 30 to 470 and 530 to 970; a third
    // tab would land on the second.
    const float x = tests->showButtons.empty() ? 0.25f : 0.75f;
    tests->showButtons.emplace_back(AddRect(tab, panel, Vector2(x, 0.03f), Vector2(440.0f, 90.0f), kFace)
                                        ->gameObject()
                                        ->AddComponent<engine::ui::Button>());
  }

  // Built hidden, so the panel starts (and waits for the kernel) only once revealed: a wait begun on it would end
  // when the target hides it.
  panel->gameObject()->SetActive(false);
  // Invisible but catching the pointer.
  RectTransform* target = AddRect(kTapTarget, canvas, Vector2(0.0f, 1.0f), kTargetPixels, kFace);
  // The anchor is the canvas's top-left corner and the rectangle is centred on it, so moving it by
  // half its size, (80, -80), brings it fully onto the screen.
  target->SetAnchoredPosition(Vector2(kTargetPixels.x / 2, -kTargetPixels.y / 2));
  target->gameObject()->AddComponent<engine::ui::Button>();
  target->gameObject()->AddComponent<tovan::ClickStreamShowButton>()->shows = {panel->gameObject()};
}

}  // namespace Mobrix::DeveloperPanel

#endif
