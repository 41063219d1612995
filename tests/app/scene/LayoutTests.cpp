// The dressed scene's layout at two window sizes: each screen, popup and dialog the scene builds, shown alone, has no
// two controls of different buttons over each other and none outside its panel, no label under another's control,
// every label fits its rectangle and the plates it lies on, above it or beside it (words whole, as the window's font
// draws them), and nothing lies outside the window. A scroll list's rows count only as far as its viewport shows them.
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/TextPainter.h"
#include "app/scene/SceneLook.h"
#include "economy/quests/GenericPopupEventDependency.h"
#include "economy/shop/ButtonOpenOffer.h"
#include "economy/shop/PopupPack.h"
#include "game/puzzle/MetaGameKeys.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "tests/app/scene/LaunchedScene.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix {
namespace {

/// A rectangle in window pixels (from the bottom left).
struct Box {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
  bool Empty() const { return Width() <= 0.0f || Height() <= 0.0f; }
  Box Within(const Box& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
  }
  /// Inside `other`, give or take a pixel of rounding.
  bool Inside(const Box& other) const {
    return left >= other.left - 1.0f && bottom >= other.bottom - 1.0f && right <= other.right + 1.0f &&
           top <= other.top + 1.0f;
  }
};

/// Two controls' shared part is more than a pixel's rounding each way.
bool Overlap(const Box& a, const Box& b) {
  const Box shared = a.Within(b);
  return shared.Width() > 1.0f && shared.Height() > 1.0f;
}

Box BoxOf(const engine::GameObject& object) {
  const auto corners = engine::ui::RectTransform::Of(&object)->GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

std::string Describe(const Box& box) {
  std::ostringstream text;
  text << "[" << box.left << ", " << box.bottom << " - " << box.right << ", " << box.top << "]";
  return text.str();
}

std::string PathOf(const engine::GameObject& object, const engine::GameObject& view) {
  std::string path = object.name();
  for (const engine::GameObject* at = object.parent(); at && at != &view; at = at->parent())
    path = at->name() + "/" + path;
  return path;
}

/// The nearest of `object` and its ancestors with a component T that is enabled; none otherwise.
template <class T>
const T* Nearest(const engine::GameObject& object, bool includeSelf) {
  for (const engine::GameObject* at = includeSelf ? &object : object.parent(); at; at = at->parent())
    if (const auto* found = at->GetComponent<T>(); found && found->enabled()) return found;
  return nullptr;
}

/// The part of `object` that the scroll lists above it show: empty when scrolled out of view.
Box Shown(const engine::GameObject& object) {
  Box box = BoxOf(object);
  for (const engine::GameObject* at = object.parent(); at; at = at->parent())
    if (at->GetComponent<engine::ui::ScrollRect>()) box = box.Within(BoxOf(*at));
  return box;
}

/// Text sizes as the window's font draws them.
class FontMeasure {
 public:
  FontMeasure() { _started = TTF_Init() == 0; }
  ~FontMeasure() {
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    if (_started) TTF_Quit();
  }
  FontMeasure(const FontMeasure&) = delete;
  FontMeasure& operator=(const FontMeasure&) = delete;

  TTF_Font* Font(int pixels) {
    auto found = _fonts.find(pixels);
    if (found != _fonts.end()) return found->second;
    return _fonts.emplace(pixels, TTF_OpenFont(tovan::host::TextPainter::kFontPath, pixels)).first->second;
  }

 private:
  bool _started = false;
  std::map<int, TTF_Font*> _fonts;
};

/// The faults of one view: controls over each other, labels that do not fit, parts outside the window.
class LayoutCheck {
 public:
  LayoutCheck(const engine::GameObject& view, Box window, FontMeasure& fonts)
      : _view(view), _window(window), _fonts(fonts) {}

  std::vector<std::string> Faults() {
    for (const engine::ui::Graphic* graphic : _view.GetComponentsInChildren<engine::ui::Graphic>(false))
      if (graphic->enabled()) Look(*graphic);
    const engine::GameObject* panel = Panel();
    for (std::size_t i = 0; i < _controls.size(); ++i) {
      if (panel && !_controls[i].box.Inside(BoxOf(*panel))) Fault(*_controls[i].object, "lies outside the panel");
      for (std::size_t j = i + 1; j < _controls.size(); ++j) CompareControls(_controls[i], _controls[j]);
    }
    for (const Label& label : _labels)
      for (const Control& control : _controls)
        if (label.button != control.button && Overlap(label.drawn, control.box))
          Fault(*label.object, "lies under " + PathOf(*control.object, _view));
    return _faults;
  }

 private:
  struct Control {
    const engine::GameObject* object;
    const engine::ui::Selectable* button;
    Box box;
  };

  /// A label as drawn, and the control it belongs to (none for a plain label).
  struct Label {
    const engine::GameObject* object;
    const engine::ui::Selectable* button;
    Box drawn;
  };

  /// A popup's or dialog's panel, which its controls keep inside; none for a screen.
  const engine::GameObject* Panel() const {
    for (const engine::ui::Image* image : _view.GetComponentsInChildren<engine::ui::Image>(false))
      if (image->gameObject()->name() == "Panel") return image->gameObject();
    return nullptr;
  }

  void Look(const engine::ui::Graphic& graphic) {
    const engine::GameObject& object = *graphic.gameObject();
    // Only what lies on a canvas is drawn.
    if (!Nearest<engine::ui::Canvas>(object, true)) return;
    const Box shown = Shown(object);
    if (shown.Empty()) return;
    if (!shown.Inside(_window)) Fault(object, "lies outside the window");
    if (auto* image = dynamic_cast<const engine::ui::Image*>(&graphic); image && image->raycastTarget)
      if (const auto* button = Nearest<engine::ui::Selectable>(object, true))
        _controls.push_back({&object, button, shown});
    // A label a list shows only in part is checked where it shows whole.
    const Box whole = BoxOf(object);
    const bool cut = shown.Width() < whole.Width() - 1.0f || shown.Height() < whole.Height() - 1.0f;
    if (auto* text = dynamic_cast<const engine::ui::Text*>(&graphic); text && !text->text().empty() && !cut)
      CheckLabel(*text);
  }

  void CompareControls(const Control& a, const Control& b) {
    if (a.button == b.button || !Overlap(a.box, b.box)) return;
    Fault(*a.object, "overlaps " + PathOf(*b.object, _view));
  }

  /// Laid out as the window draws it: on one line when it fits, else wrapped at spaces to the rectangle's width.
  void CheckLabel(const engine::ui::Text& text) {
    const engine::GameObject& object = *text.gameObject();
    const Box box = BoxOf(object);
    const auto* area = engine::ui::RectTransform::Of(&object);
    const float scale = box.Height() / std::max(1.0f, area->rect().height);
    TTF_Font* font =
        _fonts.Font(std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale))));
    ASSERT_NE(font, nullptr) << TTF_GetError();
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.text().c_str(), &width, &height);
    if (static_cast<float>(width) > box.Width() + 1.0f) {
      std::istringstream words(text.text());
      for (std::string word; words >> word;) {
        int wordWidth = 0;
        TTF_SizeUTF8(font, word.c_str(), &wordWidth, nullptr);
        if (static_cast<float>(wordWidth) > box.Width() + 1.0f) Fault(object, "breaks \"" + word + "\"");
      }
      SDL_Surface* wrapped = TTF_RenderUTF8_Blended_Wrapped(font, text.text().c_str(), SDL_Color{255, 255, 255, 255},
                                                            static_cast<Uint32>(std::max(1.0f, box.Width())));
      ASSERT_NE(wrapped, nullptr) << TTF_GetError();
      width = wrapped->w;
      height = wrapped->h;
      SDL_FreeSurface(wrapped);
    }
    if (static_cast<float>(height) > box.Height() + 1.0f) Fault(object, "\"" + text.text() + "\" is too high");
    const int column = static_cast<int>(text.alignment()) % 3;
    const int row = static_cast<int>(text.alignment()) / 3;
    const float left = box.left + (box.Width() - static_cast<float>(width)) * 0.5f * static_cast<float>(column);
    const float top = box.top - (box.Height() - static_cast<float>(height)) * 0.5f * static_cast<float>(row);
    const Box drawn{left, top - static_cast<float>(height), left + static_cast<float>(width), top};
    _labels.push_back({&object, Nearest<engine::ui::Selectable>(object, true), drawn});
    for (const engine::GameObject* plate : PlatesUnder(object))
      if (!drawn.Inside(BoxOf(*plate)))
        Fault(object, "\"" + text.text() + "\" " + Describe(drawn) + " sticks out of " + plate->name() + " " +
                          Describe(BoxOf(*plate)));
  }

  /// The plates a label lies on: the nearest image above it, and the images of the siblings drawn before it that
  /// hold its centre (a counter's plate beside its readout).
  static std::vector<const engine::GameObject*> PlatesUnder(const engine::GameObject& label) {
    std::vector<const engine::GameObject*> plates;
    if (const auto* plate = Nearest<engine::ui::Image>(label, false)) plates.push_back(plate->gameObject());
    if (!label.parent()) return plates;
    const Box box = BoxOf(label);
    const float x = (box.left + box.right) * 0.5f;
    const float y = (box.bottom + box.top) * 0.5f;
    for (const auto& sibling : label.parent()->children()) {
      if (sibling.get() == &label) break;
      const auto* image = sibling->GetComponent<engine::ui::Image>();
      if (!image || !image->enabled() || !sibling->activeInHierarchy()) continue;
      const Box under = BoxOf(*sibling);
      if (x > under.left && x < under.right && y > under.bottom && y < under.top) plates.push_back(sibling.get());
    }
    return plates;
  }

  void Fault(const engine::GameObject& object, const std::string& what) {
    _faults.push_back(PathOf(object, _view) + " " + what);
  }

  const engine::GameObject& _view;
  Box _window;
  FontMeasure& _fonts;
  std::vector<Control> _controls;
  std::vector<Label> _labels;
  std::vector<std::string> _faults;
};

/// Every popup of the scene: the popup manager keeps them apart from the hierarchy until it shows them, so each
/// scene's root objects are searched, the kept-across-loads ones included.
std::vector<tovan::BasePopup*> AllPopups() {
  std::vector<tovan::BasePopup*> found;
  engine::World& world = engine::World::Current();
  std::vector<engine::Scene*> scenes = world.loadedScenes();
  scenes.push_back(&world.dontDestroyOnLoadScene());
  for (const engine::Scene* scene : scenes)
    for (engine::GameObject* root : scene->GetRootGameObjects())
      for (tovan::BasePopup* popup : root->GetComponentsInChildren<tovan::BasePopup>(true)) found.push_back(popup);
  return found;
}

class Layout : public scenetest::LaunchedScene, public ::testing::WithParamInterface<engine::Vector2Int> {
 protected:
  /// A run in the settings' January event, so that the event's popup shows its prizes.
  void SetUp() override {
    Launch(4, SceneLook::Build, GetParam());
    engine::Clock::SetNow(engine::DateTime(2026, 1, 10, 12, 0, 0));
  }

  /// The faults of `view` once it has settled; each is listed under the view's name.
  void Check(const engine::GameObject& view) {
    RunUntil([] { return false; }, 1.5f);
    const Box window{0.0f, 0.0f, static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)};
    for (const std::string& fault : LayoutCheck(view, window, _fonts).Faults())
      _faults.push_back(view.name() + ": " + fault);
    _checked.push_back(view.name());
  }
  void CloseAll() {
    Screens().popupManager->CloseAllPopUpInstant();
    if (tovan::DialogController* dialogs = Screens().dialogController.Get()) dialogs->CloseAll();
    RunUntil([] { return false; }, 0.5f);
  }
  std::string Faults() const {
    std::string all;
    for (const std::string& fault : _faults) all += fault + "\n";
    return all;
  }

  std::vector<std::string> _checked;
  int _prizes = 0;
  FontMeasure _fonts;
  std::vector<std::string> _faults;
};

TEST_P(Layout, EveryScreenPopupAndDialogHasNoControlOverAnotherAndEveryLabelFits) {
  ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  CloseAll();
  tovan::BaseScreen& home = *Screens().startScreen;
  // The offer button as it shows while an offer runs.
  for (const auto& offer : home.offerButtons)
    if (auto* button = dynamic_cast<tovan::ButtonOpenOffer*>(offer.Get())) button->gameObject()->SetActive(true);
  Check(*home.gameObject());

  // A level the event runs at.
  tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(10);
  for (tovan::BasePopup* popup : AllPopups()) {
    // The packs popup shows one pack at a time, as its buttons choose.
    if (auto* packs = dynamic_cast<tovan::PopupPack*>(popup))
      packs->SetPack(static_cast<int>(ShopItemKey::StarterPack));
    popup->Show();
    if (RunUntil([popup] { return popup->gameObject()->activeInHierarchy(); }, 2.0f)) Check(*popup->gameObject());
    if (auto* track = popup->GetComponentInChildren<tovan::GenericPopupEventDependency>(true))
      _prizes = static_cast<int>(track->RewardViews().size());
    CloseAll();
  }

  tovan::DialogController& dialogs = *Screens().dialogController;
  dialogs.ShowMessage(
      "You don't have enough gold. Do you want to buy more?", [] {}, [] {});
  auto* message = dialogs.gameObject()->GetComponentInChildren<tovan::DialogMessage>(true);
  ASSERT_NE(message, nullptr);
  Check(*message->gameObject());
  CloseAll();

  Screens().ShowScreen(tovan::ScreenEnum::LevelSelect, false);
  Check(*Screens().CurrentScreen()->gameObject());

  // The first level has neither a move limit nor a clock; the shipped list's eighth has both, so the top bar shows
  // every counter.
  for (const int level : {0, 7}) {
    Controller().StartLevel(level);
    ASSERT_TRUE(RunUntil(
        [level] { return Controller().Level() == level && Controller().GameState() == GameState::Playing; }, 5.0f));
    Check(*Screens().playScreen->gameObject());
  }

  for (const char* view : {"HomeScreen", "PopupShop", "PopupDailyReward", "PopupDailyQuest", "PopupAchievement",
                           "PopupEvent", "PopupContinue", "PopupSetting", "PopupWin", "PopupShowReward",
                           "DialogMessage", "LevelSelectScreen", "PlayScreen"})
    EXPECT_NE(std::find(_checked.begin(), _checked.end(), view), _checked.end()) << view << " was not checked";
  EXPECT_EQ(_prizes, 3) << "the event popup's prizes were checked";
  EXPECT_EQ(Faults(), "");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Layout,
                         ::testing::Values(engine::Vector2Int{540, 960}, engine::Vector2Int{360, 640}),
                         [](const ::testing::TestParamInfo<engine::Vector2Int>& size) {
                           return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
}  // namespace Mobrix
