// The concrete dialogs: the currency gain's timed grant and close with its fly target, the message forms and their
// replaced actions, the index picker, the mini pops, the product preview and the developer panel's rows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animators/TweenGemController.h"
#include "animation/bindable/ToggleScript.h"
#include "economy/meta/DialogSelectIndex.h"
#include "economy/meta/PlayFabManager2.h"
#include "economy/rewards/DialogQuantityPreview.h"
#include "economy/rewards/RewardView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GraphicAssetDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/ui/screens/UiScene.h"
#include "tests/support/EngineFixture.h"
#include "ui/dialogs/ButtonWithText.h"
#include "ui/dialogs/DialogAddCurrency.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/DialogMiniPop.h"
#include "ui/dialogs/DialogTest.h"
#include "widgets/screen/LocationManager.h"

namespace uitest {
namespace {

using tovan::Product;
using tovan::Quantity;

// Builds a home screen and one of each concrete dialog, then opens the dialogs through their own
// calls or the controller and reads back what they show and do. The timed dialogs are checked
// shortly before and shortly after each moment that matters, and the clicked ones by the actions
// they ran. The dialogs share one controller, so opening one takes down the one before it; tests
// with several passes restore what a pass leaves behind. Balances and achievements are read from
// the shared player data.
class ConcreteDialogs : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ui = UiScene::Build([this](testkit::RootScene& s, UiScene& u) {
      dialogs = Under<tovan::DialogController>("Dialogs", s.screenRoot);
      dialogs->dialogContainer = dialogs->transform();
      s.screenRoot->dialogController = dialogs;
      currency = Hidden<tovan::DialogAddCurrency>("Currency");
      currency->gemAnimation = Under<tovan::TweenGemController>("Fly", currency);
      message = Hidden<tovan::DialogMessage>("Message");
      message->btnMessageOk = Under<tovan::ButtonWithText>("Ok", message);
      // Ok carries the button on its own object and the label on a child; the message dialog
      // reaches both through the ButtonWithText.
      message->btnMessageOk->button = message->btnMessageOk->gameObject()->AddComponent<engine::ui::Button>();
      message->btnMessageOk->text = Under<engine::ui::Text>("OkLabel", message->btnMessageOk.Get());
      message->btnMessageYes = Under<engine::ui::Button>("Yes", message);
      message->btnMessageNo = Under<engine::ui::Button>("No", message);
      message->txtMessage = Under<engine::ui::Text>("Text", message);
      picker = Hidden<tovan::DialogSelectIndex>("Picker");
      picker->selectButton = Under<engine::ui::Button>("Select", picker);
      // Four items stand against the three avatars set further down, so that one is left over and
      // must be hidden.
      for (int i = 0; i < 4; ++i) {
        auto* item = Under<tovan::GenericSelectIndexItem>("Avatar" + std::to_string(i), picker);
        item->button = item->gameObject()->AddComponent<engine::ui::Button>();
        // The toggle records what it is told, which is how the tests read whether an item is
        // marked.
        item->onSelect = {Under<RecordingToggle>("Selected", item)};
        picker->selectItems.emplace_back(item);
      }
      pops = Hidden<tovan::DialogMiniPop>("MiniPop");
      pop = Under<tovan::DialogMiniPopItem>("Pop", pops);
      pop->key = 7;
      // Shown through `pops->showBlockUi`, which has to take the value of the item on display.
      pop->showBlockUI = false;
      pops->items = {pop};
      preview = Hidden<tovan::DialogQuantityPreview>("Preview");
      preview->txtDescription = Under<engine::ui::Text>("Description", preview);
      // The fixture keeps ownership through its unique_ptr; the root's list is handed the plain
      // pointer.
      graphics = std::make_unique<tovan::GraphicAssetDatabase>();
      tovan::RewardGameAsset gems;
      gems.quantity = Quantity::Diamond;
      gems.defaultDescription = "Shiny gems";
      graphics->rewardGameAssets = {gems};
      s.root->databases.emplace_back(graphics.get());
      profiles = engine::GameObject::Create("Profiles", s.root->transform())->AddComponent<tovan::PlayFabManager2>();
      profiles->TotalAvatar = 3;
      // There is one anchor for gems and none for gold, which decides which of the two gains has
      // somewhere to fly.
      auto* anchors = Under<tovan::LocationManager>("Anchors", u.home);
      gemAnchor = Under<tovan::LocationItem>("GemCounter", anchors);
      gemAnchor->locationEnum = tovan::LocationEnum::Gem;
      anchors->locations = {gemAnchor};
      u.home->locationManager = anchors;
#if defined(TOVAN_DEVELOPER_BUILD)
      panel = Hidden<tovan::DialogTest>("Test");
      panel->achievementDropDown.dropdown = Under<engine::ui::Dropdown>("Achievement", panel);
      panel->achievementDropDown.input = Under<engine::ui::InputField>("Amount", panel);
      panel->achievementDropDown.button = Under<engine::ui::Button>("Apply", panel);
      // The row's one choice stands for achievement 4, the entry that the developer test reads.
      panel->achievementValues = {4};
#endif
    });
    RunFor(1.5f);
    // The gem anchor belongs to the home screen, so that screen has to be up before a test grants
    // gems.
    ui->screenRoot()->Show(ui->home, false);
    RunFrames(2);
  }
  // The object gets its parent as it is created, so the component is added with its place in the
  // hierarchy already settled.
  template <class C>
  static C* Under(const std::string& name, engine::Component* parent) {
    return engine::ui::RectTransform::Create(name, parent->transform())->gameObject()->AddComponent<C>();
  }
  template <class D>
  D* Hidden(const std::string& name) {
    // The dialog is added while its object is active and switched off afterwards, so it stays down
    // until a test shows it.
    D* dialog = Under<D>(name, dialogs);
    dialog->gameObject()->SetActive(false);
    return dialog;
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  // Any kind other than Diamond reads the gold.
  static int Balance(Quantity kind) { return (kind == Quantity::Diamond ? Player().gem : Player().gold).Value(); }

  std::unique_ptr<UiScene> ui;
  std::unique_ptr<tovan::GraphicAssetDatabase> graphics;
  tovan::DialogController* dialogs = nullptr;
  tovan::DialogAddCurrency* currency = nullptr;
  tovan::DialogMessage* message = nullptr;
  tovan::DialogSelectIndex* picker = nullptr;
  tovan::DialogMiniPop* pops = nullptr;
  tovan::DialogMiniPopItem* pop = nullptr;
  tovan::DialogQuantityPreview* preview = nullptr;
  tovan::PlayFabManager2* profiles = nullptr;
  tovan::LocationItem* gemAnchor = nullptr;
#if defined(TOVAN_DEVELOPER_BUILD)
  tovan::DialogTest* panel = nullptr;
#endif
};

TEST_F(ConcreteDialogs, ACurrencyGainIsGrantedBeforeOrDuringItsFlightAndClosesAfterItsCount) {
  struct Case {
    Quantity kind;
    float grantedBy;
    bool flies;
  };
  // The screen has a gem counter and no gold counter: gems fly, gold does not.
  for (const Case& c : {Case{Quantity::Diamond, 0.6f, true}, Case{Quantity::Gold, 0.3f, false}}) {
    SCOPED_TRACE(engine::EnumName(c.kind));
    // Gold has to switch the flight off by itself, so each pass starts with it switched on.
    currency->gemAnimation->gameObject()->SetActive(true);
    const int before = Balance(c.kind);
    dialogs->ShowAddCurrency(Product(c.kind, 5));
    ASSERT_TRUE(currency->IsShowing());
    // The grant is looked for 0.04 s before and 0.02 s after its time: at 0.56 s and 0.62 s for
    // gems, at 0.26 s and 0.32 s for gold.
    RunFor(c.grantedBy - 0.04f);
    EXPECT_EQ(Balance(c.kind), before);
    RunFor(0.06f);
    EXPECT_EQ(Balance(c.kind), before + 5);
    // Without a counting text the count takes no time: 0.5 + 0.25 + the shortest count of 0.5.
    RunFor(1.2f - (c.grantedBy + 0.02f));
    // Whatever the kind, 1.2 s have passed here, 0.05 s short of the 1.25 s total; the next 0.1 s
    // goes past it.
    EXPECT_TRUE(currency->IsShowing());
    EXPECT_EQ(currency->gemAnimation->gameObject()->activeSelf(), c.flies);
    EXPECT_EQ(currency->gemAnimation->target.Get() == gemAnchor->GetComponent<engine::ui::RectTransform>(), c.flies);
    RunFor(0.1f);
    EXPECT_FALSE(currency->IsShowing());
    // The gem pass leaves the anchor as the target, and the gold pass would then look as if it had
    // a place to fly to.
    currency->gemAnimation->target = nullptr;
  }
}

TEST_F(ConcreteDialogs, ACurrencyGainWaitsForTheCurrentDialogToLeave) {
  dialogs->ShowMessage("first", nullptr, nullptr);
  // The message is still up when the gain is asked for. The controller takes it down first and
  // remembers it as the last dialog.
  dialogs->ShowAddCurrency(Product(Quantity::Diamond, 5));
  RunFrames(2);
  EXPECT_FALSE(message->IsShowing());
  EXPECT_TRUE(currency->IsShowing());
  EXPECT_EQ(dialogs->LastDialog(), message);
}

TEST_F(ConcreteDialogs, TheMessageFormsShowTheirButtonsAndASecondShowReplacesTheAction) {
  std::vector<std::string> ran;
  dialogs->ShowMessage("first", [&ran] { ran.push_back("first"); });
  // The first message is still open, so this fills the same dialog again. The old action has to be
  // dropped, otherwise one click would run both.
  dialogs->ShowMessage(
      "second", [&ran] { ran.push_back("second"); }, "Buy");
  EXPECT_EQ(message->txtMessage->text(), "second");
  EXPECT_EQ(message->btnMessageOk->text->text(), "Buy");
  EXPECT_TRUE(message->btnMessageOk->gameObject()->activeSelf());
  EXPECT_FALSE(message->btnMessageYes->gameObject()->activeSelf());
  ASSERT_TRUE(message->btnMessageOk->button->Click());
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  EXPECT_FALSE(message->IsShowing());

  // No caption is passed, so the default has to replace the "Buy" left by the message before.
  dialogs->ShowMessage("plain");
  EXPECT_EQ(message->btnMessageOk->text->text(), "OK");
  // Two actions select the form with Yes and No in place of Ok. The click on No adds "no" to the
  // list and leaves the other action unrun.
  dialogs->ShowMessage(
      "ask", [&ran] { ran.push_back("yes"); }, [&ran] { ran.push_back("no"); });
  EXPECT_FALSE(message->btnMessageOk->gameObject()->activeSelf());
  EXPECT_TRUE(message->btnMessageNo->gameObject()->activeSelf());
  ASSERT_TRUE(message->btnMessageNo->Click());
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "no"}));
}

TEST_F(ConcreteDialogs, TheIndexPickerShowsOneItemPerAvatarMarksTheSelectionAndHandsItOver) {
  std::vector<int> chosen;
  picker->ShowIndex(1, [&chosen](int index) { chosen.push_back(index); });
  // The cast is valid because SetUp put a RecordingToggle in slot 0 of each item.
  auto selected = [this](int i) {
    return static_cast<RecordingToggle*>(picker->selectItems[static_cast<std::size_t>(i)]->onSelect[0].Get())->Last();
  };
  EXPECT_TRUE(picker->selectItems[2]->gameObject()->activeSelf());
  EXPECT_FALSE(picker->selectItems[3]->gameObject()->activeSelf()) << "three avatars";
  EXPECT_TRUE(selected(1));
  EXPECT_FALSE(selected(0));
  // Clicking an item moves the mark but hands nothing over; the callback waits for the select
  // button, so `chosen` gets a single entry, 2.
  ASSERT_TRUE(picker->selectItems[2]->button->Click());
  EXPECT_TRUE(selected(2));
  EXPECT_FALSE(selected(1));
  ASSERT_TRUE(picker->selectButton->Click());
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_FALSE(picker->IsShowing());

  // With no avatars there is nothing to pick, and the select button hands back the index the
  // picker was opened with, here 1.
  profiles->TotalAvatar = 0;
  picker->ShowIndex(1, [&chosen](int index) { chosen.push_back(index); });
  EXPECT_FALSE(picker->selectItems[0]->gameObject()->activeSelf());
  ASSERT_TRUE(picker->selectButton->Click());
  EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

TEST_F(ConcreteDialogs, AMiniPopShowsItsItemAndClosesAfterItsTimeAndAnUnknownKeyShowsTheDialogEmpty) {
  EXPECT_EQ(pops->ShowMiniPop(7), pop);
  EXPECT_TRUE(pop->gameObject()->activeSelf());
  EXPECT_FALSE(pops->showBlockUi);
  // The pop stays up for one second: still there at 0.9 s, gone at 1.1 s.
  RunFor(0.9f);
  EXPECT_TRUE(pops->IsShowing());
  RunFor(0.2f);
  EXPECT_FALSE(pops->IsShowing());

  // No item has key 8. The call returns null and logs the miss, but the dialog opens all the same,
  // with the item of the earlier show switched off.
  EXPECT_EQ(pops->ShowMiniPop(8), nullptr);
  EXPECT_TRUE(log().Contains("err not found popup"));
  EXPECT_TRUE(pops->IsShowing());
  EXPECT_FALSE(pop->gameObject()->activeSelf());
}

TEST_F(ConcreteDialogs, AMiniPopsCloseEndsWithItsShow) {
  struct Case {
    const char* next;
    std::function<void()> show;
    tovan::BaseDialog* expectedUp;
  };
  const Case cases[] = {
      {"a yes/no message",
       [this] {
         message->Show(
             "Sure?", [] {}, [] {});
       },
       message},
      {"a second mini pop", [this] { pops->ShowMiniPop(7); }, pops},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    // The first pop would close at 1.0 s and is replaced at 0.6 s. At 1.2 s its time is past,
    // while a second pop still has until 1.6 s. At 1.8 s that second pop is gone and the message,
    // which has no timer, still stands.
    pops->ShowMiniPop(7);
    RunFor(0.6f);
    c.show();
    RunFor(0.6f);  // past the first pop's second
    EXPECT_TRUE(c.expectedUp->IsShowing()) << "not closed by the first pop's timer";
    RunFor(0.6f);
    EXPECT_EQ(c.expectedUp->IsShowing(), c.expectedUp != pops) << "a pop still closes after its own second";
    // The cases share their dialogs, so whatever is still up must go before the next pass.
    dialogs->CloseAll();
  }
}

TEST_F(ConcreteDialogs, ARewardViewsPreviewButtonShowsTheKindsDescription) {
  tovan::RewardView* view = nullptr;
  {
    // The button is assigned while the scope is open, and the view gets its data after the scope
    // has closed.
    engine::ConstructionScope construction;
    view = Under<tovan::RewardView>("Reward", ui->home);
    view->previewButton = Under<engine::ui::Button>("Preview", view);
  }
  // The view is given a kind and an amount but no text; the description comes from the reward
  // asset that SetUp registered for Diamond.
  view->SetData(Product(Quantity::Diamond, 3), false);
  ASSERT_TRUE(view->previewButton->Click());
  EXPECT_TRUE(preview->IsShowing());
  EXPECT_EQ(preview->txtDescription->text(), "Shiny gems");
}

#if defined(TOVAN_DEVELOPER_BUILD)
TEST_F(ConcreteDialogs, TheDeveloperRowsApplyWholeNumbersAndLogEverythingElse) {
  panel->Show();
  RunFrames(1);
  // A word, a number with a tail, nothing at all, and a whole number above 2147483647, the most a
  // 32-bit int can hold. Each click is accepted, yet none may write to the achievement.
  for (const char* typed : {"abc", "12x", "", "99999999999"}) {
    panel->achievementDropDown.input->SetText(typed);
    EXPECT_TRUE(panel->achievementDropDown.button->Click());
  }
  EXPECT_EQ(Player().achievementData[4], 0);
  EXPECT_TRUE(log().Contains("is not a whole number"));
  panel->achievementDropDown.input->SetText("3");
  EXPECT_TRUE(panel->achievementDropDown.button->Click());
  EXPECT_EQ(Player().achievementData[4], 3);

  // The values are made non-zero first, so that the zeros read afterwards are the work of
  // ClearData.
  Player().gem.SetValue(40);
  Player().bestScore.SetValue(900);
  Player().GetCustomProperty(2).SetValue(5);
  panel->ClearData();
  EXPECT_EQ(Player().gem.Value(), 0);
  EXPECT_EQ(Player().bestScore.Value(), 0);
  EXPECT_EQ(Player().GetCustomProperty(2).Value(), 0);
}
#endif

}  // namespace
}  // namespace uitest
