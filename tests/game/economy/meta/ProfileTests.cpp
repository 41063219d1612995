// The local profile: a fresh name from the install's own random id, the name rules of the edit popup (length in
// UTF-16 units, Unicode letters and digits), the edit flow from the profile popup, and the profile kept across a
// relaunch; the typed-character filter.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/meta/DependencyPopupProfile.h"
#include "economy/meta/NameText.h"
#include "economy/meta/PlayerProfileModel.h"
#include "economy/meta/PopupProfile.h"
#include "economy/meta/PopupUpdateProfile.h"
#include "economy/meta/ValidDateInput.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/meta/MetaScene.h"
#include "ui/popups/PopupManager.h"

namespace economytest {
namespace {

using tovan::PlayerProfileModel;

// Follows a player's profile from its generated first name through editing, storage and relaunch.
// The fixture hangs a profile card and an edit popup under the scene's popup manager, and EditName
// walks the whole path: show the profile, tap edit, type, tap update. Refusals are read from the
// scene's message dialog; accepted values are read from the profile service, the card and the
// stored preferences. The name and character rules are also called directly, without the popup
// path.
constexpr const char* kHardwareId = "HWID0123456789ABCDEF";

// Repeats a whole string, which keeps a multi-byte UTF-8 letter intact; the count-and-char
// constructor of std::string could repeat only a single byte.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class ProfileTest : public MetaScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    // Set while the scene is being built, so a known hardware id is already there when the profile
    // gets its name and the test can look for traces of it.
    engine::SystemInfo::SetDeviceUniqueIdentifier(kHardwareId);
    engine::Transform* under = s.popupManager->transform();
    profilePopup =
        engine::ui::RectTransform::Create("PopupProfile", under)->gameObject()->AddComponent<tovan::PopupProfile>();
    profilePopup->gameObject()->SetActive(false);
    card = engine::GameObject::Create("Card", profilePopup->transform())->AddComponent<tovan::DependencyPopupProfile>();
    card->playerName = engine::GameObject::Create("Name", card->transform())->AddComponent<engine::ui::Text>();
    card->avatarBinding = engine::GameObject::Create("Avatar", card->transform())->AddComponent<bindingtest::Shown>();
    edit = engine::GameObject::Create("Edit", card->transform())->AddComponent<engine::ui::Button>();
    card->btnEdit = {edit};
    profilePopup->dependencies = {card};
    editPopup = engine::ui::RectTransform::Create("PopupUpdateProfile", under)
                    ->gameObject()
                    ->AddComponent<tovan::PopupUpdateProfile>();
    editPopup->gameObject()->SetActive(false);
    field = engine::GameObject::Create("Field", editPopup->transform())->AddComponent<engine::ui::InputField>();
    update = engine::GameObject::Create("Update", editPopup->transform())->AddComponent<engine::ui::Button>();
    editPopup->inputName = field;
    editPopup->btnUpdate = update;
  }
  /// Opens the edit popup from the profile popup, types `name` and taps update, more than a second after the profile
  /// popup showed: the update shows it again, and the popup manager refuses a second showing within a second.
  void EditName(const std::string& name) {
    scene->popupManager->ShowPopup(profilePopup, 0);
    RunFor(0.5f);
    edit->Click();
    // Together with the half second above, this puts 1.1 seconds between the two showings of the
    // profile popup, just past the manager's one-second limit. Shortening either wait can make the
    // second showing fail.
    RunFor(0.6f);
    field->SetText(name);
    update->Click();
    RunFor(0.5f);
  }
  // Text left in a closed dialog does not count, so an empty result means that no message is on
  // screen.
  std::string Shown() const { return message->gameObject()->activeSelf() ? message->Text() : std::string(); }

  tovan::PopupProfile* profilePopup = nullptr;
  tovan::DependencyPopupProfile* card = nullptr;
  engine::ui::Button* edit = nullptr;
  tovan::PopupUpdateProfile* editPopup = nullptr;
  engine::ui::InputField* field = nullptr;
  engine::ui::Button* update = nullptr;
};

TEST_F(ProfileTest, AFreshProfileIsNamedFromTheInstallsRandomIdNeverTheHardwareIdAndIsNotStored) {
  const std::string name = profile->GetPlayerDisplayName();
  const std::string id = PlayerProfileModel::InstallId();
  ASSERT_EQ(id.size(), 32u);
  // Which of the names was picked is not known, so each is tried in front of the first ten
  // characters of the install id.
  bool fromNames = false;
  for (const std::string& first : PlayerProfileModel::Names) fromNames = fromNames || name == first + id.substr(0, 10);
  EXPECT_TRUE(fromNames) << name;
  EXPECT_EQ(name.find(std::string(kHardwareId).substr(0, 10)), std::string::npos) << name;
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerProfileModel"));

  RelaunchScene();
  EXPECT_EQ(PlayerProfileModel::InstallId(), id) << "the id is kept for the install";
  // The generated name was not stored, so the part in front may differ after the relaunch. Only
  // the ten characters from the id are sure to return.
  EXPECT_NE(profile->GetPlayerDisplayName().find(id.substr(0, 10)), std::string::npos);
}

TEST_F(ProfileTest, AStoredProfileThatIsNotAProfileGivesAFreshOne) {
  // Four ways to be unusable: empty text, text that is not JSON, JSON that is not an object, and
  // an object whose name is a number. Each must give a generated name and avatar 0 instead of an
  // error.
  for (const char* stored : {"", "not json", "[1, 2]", "{\"displayName\": 5}"}) {
    engine::PlayerPrefs::SetString("PlayerProfileModel", stored);
    const PlayerProfileModel loaded = PlayerProfileModel::Load();
    EXPECT_NE(loaded.displayName.find(PlayerProfileModel::InstallId().substr(0, 10)), std::string::npos) << stored;
    EXPECT_EQ(loaded.avatarIndex, 0);
  }
}

TEST_F(ProfileTest, TheNameRulesCountUtf16UnitsAndNameEachProblem) {
  // An empty problem means the name is accepted. Both limits are inclusive: 2 and 20 units pass, 1
  // and 21 do not. A letter outside the basic plane takes two units, so ten of them make 20 and
  // pass, while eleven make 22 and are refused.
  const struct {
    std::string name;
    std::string problem;
  } cases[] = {
      {"", "Cannot input empty name"},
      {"a", "Name must be more than 2 character"},
      {"ab", ""},
      {std::string(20, 'x'), ""},
      {std::string(21, 'x'), "Name must be less than 20 character"},
      {"\xC3\xA9", "Name must be more than 2 character"},  // one é: two bytes, one unit
      {Repeat("\xC3\xA9", 20), ""},                        // twenty é: forty bytes, twenty units
      {Repeat("\xF0\x9D\x90\x80", 10), ""},                // ten letters outside the basic plane: twenty units
      {Repeat("\xF0\x9D\x90\x80", 11), "Name must be less than 20 character"},
  };
  for (const auto& c : cases) EXPECT_EQ(editPopup->NameProblem(c.name), c.problem) << c.name;
}

TEST_F(ProfileTest, SpecialCharactersAreRemovedAndUnicodeLettersAndDigitsStay) {
  // Besides letters and digits, the caret, dot and underscore stay; spaces and hyphens go. Bytes
  // that are not valid UTF-8 are dropped singly, and the text around them is kept. Two inputs are
  // split into adjacent literals because a hex escape takes in every hex digit after it, so a
  // following b would become part of the escape.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"a-b c", "abc"},
      {"a^b", "a^b"},
      {"x.y_z9", "x.y_z9"},
      {"Z\xC3\xB6\xC3\xAB", "Z\xC3\xB6\xC3\xAB"},                                // Zöë
      {"\xE5\x90\x8D\xE5\x89\x8D\xD9\xA3", "\xE5\x90\x8D\xE5\x89\x8D\xD9\xA3"},  // CJK letters, an Arabic-Indic digit
      {"a\xF0\x9F\x98\x80"
       "b",
       "ab"},  // an emoji
      {"a\xFF"
       "b\xC3",
       "ab"},  // broken UTF-8
      {"!@#$%&*()", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tovan::PopupUpdateProfile::RemoveSpecialCharacters(c.typed), c.kept) << c.typed;
  }
  // The field cleans what is put into it.
  editPopup->ShowPopup("", 0, nullptr, nullptr);
  // The hyphen, the space and the exclamation mark go, which leaves NoName1.
  field->SetText("No-Name 1!");
  EXPECT_EQ(field->text(), "NoName1");
}

TEST_F(ProfileTest, TheEditFlowRefusesABadNameWithItsMessageAndStoresAGoodOneThatLastsARelaunch) {
  const std::string before = profile->GetPlayerDisplayName();
  EditName("a");
  EXPECT_EQ(Shown(), "Name must be more than 2 character");
  EXPECT_EQ(profile->GetPlayerDisplayName(), before);

  // The refused name leaves the edit popup open, so the next one is typed straight into the field
  // without the walk through EditName.
  field->SetText(std::string(21, 'q'));
  update->Click();
  RunFor(0.5f);
  EXPECT_EQ(Shown(), "Name must be less than 20 character");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerProfileModel")) << "a refused name stores nothing";

  EditName("Zo\xC3\xAB_42");
  EXPECT_EQ(profile->GetPlayerDisplayName(), "Zo\xC3\xAB_42");
  EXPECT_EQ(card->playerName->text(), "Zo\xC3\xAB_42");
  EXPECT_EQ(scene->popupManager->GetCurrentPopup(), profilePopup) << "the profile popup shows again";

  RelaunchScene();
  EXPECT_EQ(profile->GetPlayerDisplayName(), "Zo\xC3\xAB_42");
}

TEST_F(ProfileTest, AChosenAvatarIsShownStoredAndBackAfterARelaunch) {
  scene->popupManager->ShowPopup(profilePopup, 0);
  RunFor(0.5f);
  edit->Click();
  RunFor(0.5f);
  ASSERT_TRUE(editPopup->IsShowing());
  // The fixture has no avatar picker, so the popup is shown again directly with avatar 5 and
  // callbacks of the test's own. Passing the field's text keeps the name as it was, and SaveLocal
  // stores the profile ahead of the relaunch.
  editPopup->ShowPopup(
      field->text(), 5, [this](std::string name) { profile->UpdateDisplayName(name); },
      [this](int avatar) {
        profile->UpdateAvatarIndex(avatar);
        profile->SaveLocal();
      });
  update->Click();
  RunFor(0.5f);
  EXPECT_EQ(profile->AvatarInGame, 5);

  RelaunchScene();
  EXPECT_EQ(profile->AvatarInGame, 5);
  EXPECT_EQ(profile->PlayerProfile->avatarIndex, 5);
}

TEST_F(ProfileTest, ATakenNameShowsNameNotAvailableOnlyOverTheCurrentPopup) {
  scene->popupManager->ShowPopup(profilePopup, 0);
  RunFor(0.5f);
  // The value that must stay silent goes first: once the dialog is open, Shown() could no longer
  // tell that this one opened nothing.
  tovan::SubjectController::GlobalError().OnNext(1);
  EXPECT_EQ(Shown(), "");
  tovan::SubjectController::GlobalError().OnNext(0);
  EXPECT_EQ(Shown(), "Name not available");
}

TEST(ValidDateInput, LettersDigitsAndSpacesPassAndOtherCharactersAreRefused) {
  // This filter differs from RemoveSpecialCharacters: a space passes here, while the dot and the
  // underscore, which are kept there, are refused.
  for (char32_t accepted : {U'a', U'Z', U'7', U' ', U'\u00E9', U'\u540D', U'\u0663'})
    EXPECT_TRUE(tovan::ValidDateInput::Accepts(accepted)) << static_cast<int>(accepted);
  // The last value is one past 0x10FFFF, the highest Unicode code point, and must be refused like
  // any other character. It is written as a number because no character literal can name it.
  for (char32_t refused : {U'-', U'/', U'.', U'_', U'!', U'\U0001F600', char32_t{0x110000}})
    EXPECT_FALSE(tovan::ValidDateInput::Accepts(refused)) << static_cast<int>(refused);
}

}  // namespace
}  // namespace economytest
