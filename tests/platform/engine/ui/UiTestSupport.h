// UiTestSupport: a fixture with an overlay canvas over a 1000 x 800 screen, element builders, a pointer driver
// and a probe that records the pointer events it hears.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui::uitest {

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(Rect actual, Rect expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

/// Writes "<object> <event>" into a shared list for every pointer event it hears.
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
 public:
  std::vector<std::string>* heard = nullptr;

  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

 private:
  void Note(const std::string& event) { heard->push_back(name() + " " + event); }
};

class UiFixture : public testkit::EngineFixture {
 protected:
  static constexpr int kScreenWidth = 1000;
  static constexpr int kScreenHeight = 800;

  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetResolution(kScreenWidth, kScreenHeight);
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  /// An overlay canvas with a raycaster: canvas units are pixels, its centre the screen's centre.
  Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    RectTransform* root = RectTransform::Create(name);
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    root->gameObject()->AddComponent<GraphicRaycaster>();
    return canvas;
  }

  /// A centred element of `size` whose centre is `offset` from its parent's centre.
  static RectTransform* Element(const std::string& name, Component* parent, Vector2 offset, Vector2 size) {
    RectTransform* element = RectTransform::Create(name, parent->transform());
    element->SetSizeDelta(size);
    element->SetAnchoredPosition(offset);
    return element;
  }

  /// An element with an Image (a raycast target) and a probe writing into `heard`.
  Image* Panel(const std::string& name, Component* parent, Vector2 offset, Vector2 size) {
    RectTransform* element = Element(name, parent, offset, size);
    element->gameObject()->AddComponent<Probe>()->heard = &heard;
    return element->gameObject()->AddComponent<Image>();
  }

  /// Screen pixels of a point `offset` from the screen's centre.
  static Vector2 AtCentre(Vector2 offset = Vector2::zero()) {
    return Vector2(kScreenWidth * 0.5f, kScreenHeight * 0.5f) + offset;
  }

  void Press(Vector2 pixels) {
    Input::Down(pixels);
    Step();
  }
  void MoveTo(Vector2 pixels) {
    Input::Move(pixels);
    Step();
  }
  void Release() {
    Input::Up();
    Step();
  }
  void Tap(Vector2 pixels) {
    Press(pixels);
    Release();
  }

  /// The top-most element under the screen point, or "" when nothing catches it.
  std::string TopAt(Vector2 pixels) {
    std::vector<RaycastResult> hits;
    events->RaycastAll(pixels, hits);
    return hits.empty() ? std::string() : hits.front().gameObject->name();
  }

  EventSystem* events = nullptr;
  std::vector<std::string> heard;
};

}  // namespace engine::ui::uitest
