// The animated text holder: its set-up finds its texts and names its object, the message reaches whichever texts
// are present, and the plays reach every animator, the In only once the holder is active.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "animation/animators/RxTextInOut.h"
#include "platform/engine/ui/RichTextLabel.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "widgets/MyCanvasCustomText.h"
#include "widgets/MyCustomFont.h"

namespace animtest {
namespace {

/// Notes whether its object is active in the hierarchy when each In begins.
class ActiveProbe : public Probe {
 public:
  TOVAN_TYPE(ActiveProbe, Probe)
  std::vector<bool> activeAtIn;
  engine::Routine ThisDoAnimate_In() override {
    activeAtIn.push_back(gameObject()->activeInHierarchy());
    return Probe::ThisDoAnimate_In();
  }
};

class TextHolder : public AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    for (char c = '0'; c <= '9'; ++c) {
      font.characters.push_back({c, std::make_shared<engine::Sprite>(std::string("digit_") + c, 50.0f, 100.0f), 0.0f});
    }
  }
  /// A holder on an interface object with the texts asked for, and one probe animator below it.
  tovan::RxTextInOut* Holder(bool label, bool bitmap) {
    engine::ConstructionScope scope;
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Create("Toast");
    if (label) rect->gameObject()->AddComponent<engine::ui::RichTextLabel>();
    if (bitmap)
      rect->gameObject()->AddComponent<tovan::MyCanvasCustomText>()->fontData = engine::Ref<tovan::MyCustomFont>(&font);
    auto* holder = rect->gameObject()->AddComponent<tovan::RxTextInOut>();
    probe = engine::GameObject::Create("Anim", rect)->AddComponent<ActiveProbe>();
    probe->settings.deactiveAfterOut = false;
    holder->anims = {probe};
    return holder;
  }

  tovan::MyCustomFont font;
  ActiveProbe* probe = nullptr;
};

TEST_F(TextHolder, ItsSetUpNamesItsObjectAndFindsBothTexts) {
  tovan::RxTextInOut* holder = Holder(true, true);
  holder->Load();
  EXPECT_EQ(holder->gameObject()->name(), "RxTextInOut");
  EXPECT_TRUE(holder->text);
  EXPECT_TRUE(holder->customFontText);
  holder->SetText("42");
  EXPECT_EQ(holder->text->text(), "42");
  EXPECT_EQ(holder->customFontText->currentText, "42");
}

TEST_F(TextHolder, AMessageReachesOnlyTheTextsPresentAndAPlayFollows) {
  tovan::RxTextInOut* holder = Holder(false, true);
  holder->Load();
  EXPECT_FALSE(holder->text);
  holder->SetText("5").AnimInThenOut();
  EXPECT_EQ(holder->customFontText->currentText, "5");
  EXPECT_EQ(probe->events, (std::vector<std::string>{"reset", "in"}));
}

TEST_F(TextHolder, InActivatesTheHolderFirstWhileOutAndInThenOutLeaveItAsItIs) {
  tovan::RxTextInOut* holder = Holder(true, false);
  holder->Load();
  holder->gameObject()->SetActive(false);
  holder->AnimInThenOut();
  EXPECT_FALSE(holder->gameObject()->activeSelf()) << "in-then-out does not activate the holder";
  holder->AnimIn();
  EXPECT_TRUE(holder->gameObject()->activeSelf());
  EXPECT_EQ(probe->activeAtIn, (std::vector<bool>{false, true})) << "the holder is active before the In begins";
  RunFrames(4);
  EXPECT_EQ(probe->events.back(), "in end");
  holder->AnimOut();
  RunFrames(4);
  EXPECT_EQ(probe->events.back(), "out end");
  EXPECT_TRUE(holder->gameObject()->activeSelf());
}

}  // namespace
}  // namespace animtest
