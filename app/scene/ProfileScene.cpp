// ProfileScene: the profile popups' views and the leaderboard's rows, pooled from one row template.
#include "app/scene/ProfileScene.h"

#include <string>
#include <tuple>
#include <vector>

#include "app/scene/LookParts.h"
#include "app/scene/SceneParts.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "binding/visuals/IndexBindingTextChange.h"
#include "economy/meta/DependencyPopupProfile.h"
#include "economy/meta/LeaderBoardItemView_Fake.h"
#include "economy/meta/PopupLeaderBoard_Fake.h"
#include "economy/meta/PopupLeaderBoard_FakeDataGenerator.h"
#include "economy/meta/PopupProfile.h"
#include "economy/meta/PopupUpdateProfile.h"
#include "platform/core/Random.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "ui/screens/HomeScreen.h"

namespace Mobrix::ProfileScene {
namespace {

using SceneParts::AddText;
using SceneParts::AddView;

constexpr engine::Color kRowBand{0.22f, 0.27f, 0.38f, 1.0f};
constexpr engine::Color kRowLabel{0.96f, 0.96f, 0.96f, 1.0f};
constexpr int kRowFont = 40;

/// A number shown through `format` ({0} the value plus `add`).
tovan::IndexBindingTextChange* AddNumber(const std::string& name, engine::Transform* parent, const std::string& format,
                                         int add = 0) {
  // Text and binding share one object, so the GetComponent below finds the text that AddText has
  // just made.
  auto* number = AddText(name, parent)->gameObject()->AddComponent<tovan::IndexBindingTextChange>();
  number->textMesh = number->GetComponent<engine::ui::Text>();
  number->displayFormat = format;
  number->numberAdd = add;
  return number;
}

/// One leaderboard row on a band of its own: the rank from 1, the name and the score side by side.
void BuildRow(engine::GameObject& root) {
  // The leaderboard's prefab and the player's own row both come from here, so a change shows in
  // both. The RectTransform goes on first because the parts below are parented to it.
  auto* rect = root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Image>()->SetColor(kRowBand);
  auto* row = root.AddComponent<tovan::LeaderBoardItemView_Fake>();
  // Ranks are stored from 0: rank 0 with the added 1 reads "#1".
  row->rank.emplace_back(AddNumber("Rank", rect, "#{0}", 1));
  auto* name = AddView<tovan::BindingToStringTextChange>("Name", rect);
  name->_text = name->gameObject()->AddComponent<engine::ui::Text>();
  row->profileName = name;
  row->score = AddNumber("Score", rect, "{0}");
  // Column edges in fractions of the row's width, each starting where the last one ends. On the
  // player's row, 0.9 of an 860 wide panel or 774, they come to about 155, 426 and 193. The names
  // must match those given to the parts above, as the result of Find is used unchecked.
  for (const auto& [part, from, to] : {std::tuple{"Rank", 0.0f, 0.2f}, {"Name", 0.2f, 0.75f}, {"Score", 0.75f, 1.0f}}) {
    auto* area = engine::ui::RectTransform::Of(rect->Find(part)->gameObject());
    SceneLook::PlaceArea(*area, {from, 0.0f}, {to, 1.0f});
    auto* text = area->gameObject()->GetComponent<engine::ui::Text>();
    text->SetFontSize(kRowFont);
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->SetColor(kRowLabel);
  }
}

engine::Prefab RowTemplate() { return engine::Prefab("LeaderBoardRow", BuildRow); }

void AddProfile(engine::Transform* popupsUnder) {
  auto* popup = SceneParts::AddPopup<tovan::PopupProfile>("PopupProfile", popupsUnder);
  // MoreScreensLook finds this view by its type and the parts below by their object names. A
  // renamed part is skipped there without an error and stays off the panel.
  auto* view = AddView<tovan::DependencyPopupProfile>("ProfileView", popup->transform());
  view->playerName = AddText("PlayerName", view->transform());
  // Avatar 0 reads "Avatar 1", in step with the picker's squares, which MoreScreensLook numbers
  // from 1.
  view->avatarBinding = AddNumber("Avatar", view->transform(), "Avatar {0}", 1);
  view->bestScore = AddNumber("BestScore", view->transform(), "Best {0}");
  view->rank = AddNumber("Rank", view->transform(), "Rank {0}", 1);
  view->btnEdit.emplace_back(AddView<engine::ui::Button>("EditButton", view->transform()));
  popup->dependencies.emplace_back(view);

  auto* edit = SceneParts::AddPopup<tovan::PopupUpdateProfile>("PopupUpdateProfile", popupsUnder);
  auto* field = AddView<engine::ui::InputField>("NameField", edit->transform());
  // The look reaches this text by the path "NameField/Text", so it has to stay a direct child of
  // the field.
  field->textComponent = AddText("Text", field->transform());
  edit->inputName = field;
  edit->btnUpdate = AddView<engine::ui::Button>("UpdateButton", edit->transform());
  // Entry i picks avatar i.
  for (int i = 0; i < kAvatars; ++i) {
    // The numbers in the names must run from 0 without a gap: the look's loop stops at the first
    // one it can't find, and later avatars would get no face.
    auto* pick = AddView<tovan::IndexPropertyChangeScript>("Avatar" + std::to_string(i), edit->transform());
    pick->btn = pick->gameObject()->AddComponent<engine::ui::Button>();
    edit->avatarSelects.emplace_back(pick);
  }
}

/// The made-up players as the editor's developer action makes them, drawn from a seed of their own so that the
/// board is the same in every run and the game's own random sequence is left where it was.
void MakeUpPlayers(tovan::PopupLeaderBoard_FakeDataGenerator& board) {
  board.names1 = {"Swift", "Lucky", "Brave", "Sunny", "Quiet", "Rapid", "Clever", "Happy"};
  board.names2 = {"Driver", "Parker", "Racer", "Walker", "Rider", "Pilot", "Cabbie", "Trucker"};
  // Taken before InitState overwrites it and put back after the draws. A return between the two
  // would leave the game drawing from the board's seed, with the same sequence at each start.
  const engine::RandomState gameSequence = engine::Random::State();
  engine::Random::InitState(kBoardSeed);
  board.LogCustom();
  engine::Random::SetState(gameSequence);
}

void AddLeaderBoard(engine::Transform* popupsUnder) {
  auto* popup = SceneParts::AddPopup<tovan::PopupLeaderBoard_Fake>("PopupLeaderBoard_Fake", popupsUnder);
  auto* board = AddView<tovan::PopupLeaderBoard_FakeDataGenerator>("MadeUpPlayers", popup->transform());
  // The players are made while the scene is built, before the popup is handed the generator.
  MakeUpPlayers(*board);
  popup->fakeDataGenerator = board;
  engine::Transform* rows = engine::ui::RectTransform::Create("Rows", popup->transform());
  popup->leaderBoard.container = engine::Ref<engine::Transform>(rows);
  // One prefab serves as the pool's template and as the source of the first rows, so rows added
  // later match them.
  const engine::Prefab row = RowTemplate();
  popup->leaderBoard.templates.emplace_back(row);
  for (int i = 0; i < tovan::PopupLeaderBoard_Fake::kRows; ++i)
    popup->viewFirsts.emplace_back(row.Instantiate(rows)->GetComponent<tovan::LeaderBoardItemView_Fake>());
  // Created beside "Rows", not in it, so the list's layout leaves it alone and the look can place
  // it at the foot of the panel.
  engine::GameObject* player = engine::GameObject::Create("PlayerRow", popup->transform());
  BuildRow(*player);
  popup->player = player->GetComponent<tovan::LeaderBoardItemView_Fake>();
}

}  // namespace

void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder) {
  AddProfile(popupsUnder);
  AddLeaderBoard(popupsUnder);
  // MoreScreensLook looks up both buttons on the home screen by these names to give them their
  // faces.
  SceneParts::AddPopupButton("ProfileButton", tovan::InScreenPopupEnum::Profile, home.transform());
  SceneParts::AddPopupButton("LeaderBoardButton", tovan::InScreenPopupEnum::LeaderBoard, home.transform());
}

}  // namespace Mobrix::ProfileScene
