// The developer views: the preference editor (int32 only, other text stored as nothing), the event runner that
// restarts its object, the pointer picture and the banner switch.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <gtest/gtest.h>

#include "devtools/EditorFunctionExecute.h"
#include "devtools/MouseScriptAlwaysOn.h"
#include "devtools/UIPreferenceEditor.h"
#include "kernel/core/TestingSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace devtoolstest {

// Fixture with an editor wired to two input fields and two buttons, each on its own object. The
// wiring is done inside the construction scope, and the editor tests then step one frame before
// they use the fields. The event runner and pointer tests share the fixture for its engine and
// leave the editor alone.
class PreferenceEditor : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ConstructionScope scope;
    auto field = [](const char* name) {
      return engine::GameObject::Create(name)->AddComponent<engine::ui::InputField>();
    };
    auto button = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::ui::Button>(); };
    editor = engine::GameObject::Create("Editor")->AddComponent<tovan::UIPreferenceEditor>();
    editor->key = field("Key");
    editor->value = field("Value");
    editor->load = button("Load");
    editor->save = button("Save");
  }

  tovan::UIPreferenceEditor* editor = nullptr;
};

TEST_F(PreferenceEditor, StartsOnTheDayOffsetAndLoadsZeroWhenAbsent) {
  Step();
  EXPECT_EQ(editor->key->text(), "EpochDayAdd");
  // Some other text goes in first, so that the "0" below can only come from the load of the absent
  // key.
  editor->value->SetText("text");
  ASSERT_TRUE(editor->load->Click());
  EXPECT_EQ(editor->value->text(), "0");
  engine::PlayerPrefs::SetInt("EpochDayAdd", -4);
  editor->load->Click();
  EXPECT_EQ(editor->value->text(), "-4");
}

TEST_F(PreferenceEditor, SavesOnlyWhole32BitNumbers) {
  struct Case {
    const char* text;
    std::optional<int> stored;
  };
  // The whole text has to be a number: "7x" is not stored as 7, "1.5" not as 1, and a leading
  // space is refused as well. The two limits of the 32-bit range are stored, and 2147483648, one
  // above the upper limit, is not.
  const Case cases[] = {{"-1", -1},
                        {"2147483647", 2147483647},
                        {"-2147483648", -2147483648},
                        {"abc", std::nullopt},
                        {"2147483648", std::nullopt},
                        {"1.5", std::nullopt},
                        {"", std::nullopt},
                        {" 7", std::nullopt},
                        {"7x", std::nullopt}};
  Step();
  for (const Case& c : cases) {
    // Without this, a number saved by an earlier case would still be there when a refused text is
    // checked.
    engine::PlayerPrefs::DeleteAll();
    editor->value->SetText(c.text);
    ASSERT_TRUE(editor->save->Click());
    // Presence is checked apart from the value, because GetInt with a default of 0 cannot tell an
    // absent key from a stored zero.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("EpochDayAdd"), c.stored.has_value()) << c.text;
    if (c.stored) {
      EXPECT_EQ(engine::PlayerPrefs::GetInt("EpochDayAdd", 0), *c.stored) << c.text;
    }
    EXPECT_EQ(editor->value->text(), c.text) << "the field keeps its text";
  }
  EXPECT_TRUE(log().Problems().empty()) << "a rejected text is not an error";
}

TEST_F(PreferenceEditor, TheKeyComesFromItsField) {
  Step();
  // The key is changed after the first frame, so this also shows that the save reads the field at
  // the click and not once at the start.
  editor->key->SetText("coin");
  editor->value->SetText("12");
  editor->save->Click();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coin", 0), 12);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("EpochDayAdd"));
}

/// Counts its enables.
class EnableCounter : public engine::Behaviour {
 public:
  TOVAN_TYPE(EnableCounter, engine::Behaviour)
  int enables = 0;

 protected:
  // The first enable at creation counts too, so the count is already 1 before anything restarts
  // the object.
  void OnEnable() override { ++enables; }
};

TEST_F(PreferenceEditor, EditorFunctionExecuteRunsItsEventThenRestartsItsObject) {
  engine::GameObject* object = nullptr;
  tovan::EditorFunctionExecute* runner = nullptr;
  EnableCounter* child = nullptr;
  {
    engine::ConstructionScope scope;
    object = engine::GameObject::Create("Runner");
    runner = object->AddComponent<tovan::EditorFunctionExecute>();
    child = engine::GameObject::Create("Child", object->transform())->AddComponent<EnableCounter>();
  }
  std::vector<int> seen;
  // The first callback records how often the child has been enabled when the event runs. That is 1
  // if the event comes before the restart; a restart done first would give {2, 2}. The second
  // callback adds a fixed 2 to show that the whole list runs in order.
  runner->MyEvent = {[&] { seen.push_back(child->enables); }, [&] { seen.push_back(2); }};
  runner->Execute();
  EXPECT_EQ(seen, (std::vector<int>{1, 2})) << "the event runs before the restart";
  // The count is taken on the child, which shows that the restart reaches the objects below the
  // runner: one enable at creation, one from the restart.
  EXPECT_EQ(child->enables, 2);
  EXPECT_TRUE(object->activeSelf());
}

TEST_F(PreferenceEditor, ThePointerPictureWaitsHiddenThenSitsUnderTheRawPointer) {
  tovan::MouseScriptAlwaysOn* pointer = nullptr;
  engine::ui::RectTransform* rect = nullptr;
  {
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("Pointer");
    rect = object->AddComponent<engine::ui::RectTransform>();
    pointer = object->AddComponent<tovan::MouseScriptAlwaysOn>();
    pointer->img = object->AddComponent<engine::ui::Image>();
    pointer->on = std::make_shared<engine::Sprite>("on", 8.0f, 8.0f);
    pointer->off = std::make_shared<engine::Sprite>("off", 8.0f, 8.0f);
    pointer->type = 1;
  }
  // The object is already inactive once the scope closes, so the test has to activate it before a
  // frame can move the picture.
  EXPECT_FALSE(pointer->gameObject()->activeSelf());
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(0, 0));
  pointer->gameObject()->SetActive(true);
  engine::Input::Down(engine::Vector2(120, 340));
  Step();
  // With both anchors at (0, 0) the anchored position equals the raw pointer coordinates, with no
  // scaling or offset.
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(120, 340));
  // Sprites are compared as shared pointers, so this must be the very object assigned above, not
  // one with an equal name or size.
  EXPECT_EQ(pointer->img->sprite(), pointer->on);
  engine::Input::Up();
  // The picture gets two frames after the release before the off sprite is expected.
  Step();
  Step();
  EXPECT_EQ(pointer->img->sprite(), pointer->off);
}

TEST(TestingSettings, EverySwitchStartsOffAndIsResetWithTheStatics) {
  // These switches are static and this test has no fixture, so a value set here lasts until the
  // statics are reset. Two switches are set and must fall back to off; DebugBreak1 is never set
  // and shows only its starting value.
  tovan::TestingSettings::SetTurnOffBanner(true);
  tovan::TestingSettings::SetDebugBreak(true);
  EXPECT_TRUE(tovan::TestingSettings::TurnOffBanner());
  engine::Statics::ResetAll();
  EXPECT_FALSE(tovan::TestingSettings::TurnOffBanner());
  EXPECT_FALSE(tovan::TestingSettings::DebugBreak());
  EXPECT_FALSE(tovan::TestingSettings::DebugBreak1());
}

}  // namespace devtoolstest

#endif
