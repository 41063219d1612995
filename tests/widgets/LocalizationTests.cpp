// Localised images and texts: the default entry first, then the device language's entries in order (the last
// wins), messages by number with a logged fallback, and the system language setting at start.
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "widgets/LocalizeImage.h"
#include "widgets/LocalizeTextMesh.h"

namespace tovan {
namespace {

using engine::SystemLanguage;
using engine::Vector2;

LocalizeTextItem TextEntry(SystemLanguage language, std::string message, std::vector<std::string> others = {},
                           float width = 100.0f) {
  LocalizeTextItem item;
  item.language = language;
  item.message = std::move(message);
  item.otherMessages = std::move(others);
  item.rectCopy.size = {width, 40.0f};
  item.fontSize = 30.0f;
  return item;
}

class LocalizationTest : public testkit::EngineFixture {
 protected:
  LocalizeTextMesh* Label() {
    auto* text = engine::ui::RectTransform::Create("Label")->gameObject()->AddComponent<engine::ui::Text>();
    auto* localize = text->gameObject()->AddComponent<LocalizeTextMesh>();
    localize->target = engine::Ref<engine::ui::Text>(text);
    localize->defaultItem = TextEntry(SystemLanguage::English, "Play", {"Retry", "Next"});
    localize->localizeItems = {TextEntry(SystemLanguage::French, "Jouer", {"Rejouer", "Suivant"}, 180.0f),
                               TextEntry(SystemLanguage::German, "Spielen", {}, 200.0f),
                               TextEntry(SystemLanguage::French, "Jouez", {"Encore", "Après"}, 190.0f)};
    localize->localizeItems[2].font = std::make_shared<engine::ui::Font>("Serif");
    return localize;
  }

  static const engine::ui::Text& TextOf(const LocalizeTextMesh& label) { return *label.target; }
};

TEST_F(LocalizationTest, TheDefaultComesFirstAndTheLastMatchingEntryWins) {
  LocalizeTextMesh* label = Label();
  label->Apply(SystemLanguage::Japanese, 0);
  EXPECT_EQ(TextOf(*label).text(), "Play") << "no entry: the default";
  EXPECT_EQ(engine::ui::RectTransform::Of(label)->sizeDelta(), Vector2(100.0f, 40.0f));
  EXPECT_EQ(TextOf(*label).fontSize(), 30);

  label->Apply(SystemLanguage::French, 0);
  EXPECT_EQ(TextOf(*label).text(), "Jouez");
  EXPECT_EQ(engine::ui::RectTransform::Of(label)->sizeDelta(), Vector2(190.0f, 40.0f));
  ASSERT_NE(TextOf(*label).font(), nullptr);
  EXPECT_EQ(TextOf(*label).font()->name(), "Serif");

  label->Apply(SystemLanguage::French, 2);
  EXPECT_EQ(TextOf(*label).text(), "Après");
}

TEST_F(LocalizationTest, AMessageAnEntryLacksFallsBackToItsFirstMessage) {
  LocalizeTextMesh* label = Label();
  label->Apply(SystemLanguage::German, 2);
  EXPECT_EQ(TextOf(*label).text(), "Spielen");
  EXPECT_EQ(log().Count("no message 2 for German"), 1);
  label->Apply(SystemLanguage::English, -1);
  EXPECT_EQ(TextOf(*label).text(), "Play");
}

TEST_F(LocalizationTest, TheSystemLanguageSettingDecidesWhatBothApplyAtStart) {
  auto sprite = [](const char* name) { return std::make_shared<engine::Sprite>(name, 10.0f, 10.0f); };
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French}) {
    engine::Application::SetSystemLanguage(language);
    LocalizeTextMesh* label = Label();
    auto* image = engine::ui::RectTransform::Create("Flag")->gameObject()->AddComponent<engine::ui::Image>();
    auto* flag = image->gameObject()->AddComponent<LocalizeImage>();
    flag->target = engine::Ref<engine::ui::Image>(image);
    flag->defaultItem.sprite = sprite("flag_en");
    LocalizeItem french;
    french.language = SystemLanguage::French;
    french.sprite = sprite("flag_fr");
    french.rectCopy.anchorPosition = {5.0f, 5.0f};
    flag->localizeItems = {french};
    Step();
    const bool isFrench = language == SystemLanguage::French;
    EXPECT_EQ(TextOf(*label).text(), isFrench ? "Jouez" : "Play");
    EXPECT_EQ(image->spriteName(), isFrench ? "flag_fr" : "flag_en");
    EXPECT_EQ(engine::ui::RectTransform::Of(image)->anchoredPosition(), isFrench ? Vector2(5, 5) : Vector2(0, 0));
  }
}

}  // namespace
}  // namespace tovan
