// The dialog host: registration of the scene's dialogs, showing, replacing and overriding, the busy rule after a
// close, the animated close, reopening the last dialog and the time scale a dialog stops.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/base/RxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "ui/dialogs/DialogController.h"

namespace dialogtest {
namespace {

using tovan::BaseDialog;
using tovan::DialogController;
using tovan::IndexToggle;

class DialogA : public BaseDialog {
 public:
  TOVAN_TYPE(DialogA, BaseDialog)
};
class DialogB : public BaseDialog {
 public:
  TOVAN_TYPE(DialogB, BaseDialog)
};
class DialogC : public BaseDialog {
 public:
  TOVAN_TYPE(DialogC, BaseDialog)
};
class Unplaced : public BaseDialog {
 public:
  TOVAN_TYPE(Unplaced, BaseDialog)
};

class Toggled : public tovan::ToggleScript {
 public:
  TOVAN_TYPE(Toggled, tovan::ToggleScript)
  std::vector<bool> values;
  void LoadComponent() override {}
  void Trigger(bool val) override { values.push_back(val); }
};

class Dialogs : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    _links = tovan::SubjectController::ToggleLink().Subscribe([this](const IndexToggle& t) { links.push_back(t); });
    _closed = tovan::SubjectController::OnDialogClosed().Subscribe(
        [this](const engine::Ref<BaseDialog>& d) { closed.push_back(d.Get()); });
    engine::ConstructionScope scope;
    engine::ui::RectTransform* hostRect = engine::ui::RectTransform::Create("Dialogs");
    engine::ui::RectTransform* container = engine::ui::RectTransform::Create("Container", hostRect);
    engine::ui::RectTransform* block = engine::ui::RectTransform::Create("Block", hostRect);
    block->gameObject()->SetActive(false);
    blockToggle = engine::GameObject::Create("BlockToggle")->AddComponent<Toggled>();
    a = Add<DialogA>(container, 1);
    b = Add<DialogB>(container, 2);
    c = Add<DialogC>(container, 3);
    duplicate = Add<DialogA>(container, 4);
    host = hostRect->gameObject()->AddComponent<DialogController>();
    host->dialogContainer = container;
    host->blockUi = block;
    host->blockUiToggle = {blockToggle};
  }
  void TearDown() override {
    _links.Dispose();
    _closed.Dispose();
    EngineFixture::TearDown();
  }

  template <class T>
  T* Add(engine::Transform* container, int link) {
    engine::ui::RectTransform* rt = engine::ui::RectTransform::Create(engine::Type::Of<T>().Name(), container);
    rt->SetAnchoredPosition({30.0f, 40.0f});
    T* dialog = rt->gameObject()->template AddComponent<T>();
    dialog->toggleLink = link;
    return dialog;
  }
  bool Blocked() const { return host->blockUi->gameObject()->activeSelf(); }
  bool Shown(BaseDialog* dialog) const {
    return dialog->gameObject()->activeSelf() && dialog->transform()->parent() == host->dialogContainer.Get();
  }

  DialogController* host = nullptr;
  DialogA* a = nullptr;
  DialogB* b = nullptr;
  DialogC* c = nullptr;
  DialogA* duplicate = nullptr;
  Toggled* blockToggle = nullptr;
  std::vector<IndexToggle> links;
  std::vector<BaseDialog*> closed;

 private:
  rx::Disposable _links;
  rx::Disposable _closed;
};

TEST_F(Dialogs, RegistrationKeepsOneHiddenDetachedDialogPerTypeAndResolvesByExactType) {
  for (BaseDialog* dialog : std::vector<BaseDialog*>{a, b, c}) {
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->transform()->parent(), nullptr);
    EXPECT_EQ(dialog->parent.Get(), host) << "the host is every dialog's parent";
  }
  EXPECT_EQ(log().Count("a second dialog DialogA"), 1);
  EXPECT_TRUE(host->HasKey<DialogA>());
  EXPECT_FALSE(host->HasKey<BaseDialog>());
  EXPECT_EQ(host->Resolve<DialogA>(), a);
  EXPECT_EQ(host->Resolve<DialogB>(), b);

  EXPECT_EQ(host->Resolve<Unplaced>(), nullptr);
  EXPECT_EQ(log().Count("no dialog Unplaced"), 1) << "a missing type is logged, not a crash";
}

TEST_F(Dialogs, AShowPlacesTheDialogAndMakesTheHostBusyUntilAFifthOfASecondAfterTheClose) {
  a->Show();
  EXPECT_TRUE(Shown(a));
  EXPECT_EQ(a->transform()->localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f})) << "stretched over the container";
  EXPECT_EQ(host->CurrentDialog(), a);
  EXPECT_TRUE(host->Busy());
  EXPECT_TRUE(host->IsBusy());
  EXPECT_TRUE(host->AnyDialogShow());
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(blockToggle->values, (std::vector<bool>{true}));
  ASSERT_FALSE(links.empty());
  EXPECT_EQ(links.back(), (IndexToggle{1, true}));

  RunFor(1.0f);
  a->Close();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(host->CurrentDialog(), nullptr);
  EXPECT_EQ(host->LastDialog(), a);
  EXPECT_FALSE(host->AnyDialogShow());
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(links.back(), (IndexToggle{1, false}));
  EXPECT_EQ(closed, (std::vector<BaseDialog*>{a}));

  RunFor(0.2f - 2 * kFrame);
  EXPECT_TRUE(host->IsBusy()) << "still busy just before 0.2 s";
  RunFor(3 * kFrame);
  EXPECT_FALSE(host->IsBusy());
  EXPECT_FALSE(host->Busy());
}

TEST_F(Dialogs, ADialogThatDoesNotStopInputNeverBlocksIt) {
  b->stopInput = false;
  b->Show();
  EXPECT_TRUE(host->Busy());
  EXPECT_FALSE(host->IsBusy());
}

TEST_F(Dialogs, AShowOverACurrentDialogReplacesItAndTheReplacedOneBecomesTheLast) {
  a->Show();
  links.clear();
  b->Show();
  EXPECT_EQ(host->CurrentDialog(), b);
  EXPECT_EQ(host->LastDialog(), a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(b));
  EXPECT_EQ(closed, (std::vector<BaseDialog*>{a}));
  EXPECT_EQ(links, (std::vector<IndexToggle>{{2, true}, {1, false}}));
  RunFor(0.5f);
  EXPECT_TRUE(host->IsBusy()) << "the replacement keeps the host busy";
  EXPECT_TRUE(Blocked());
}

TEST_F(Dialogs, AnOverrideShowAndItsCloseLeaveTheHostUntouched) {
  Toggled* overrideToggle = engine::GameObject::Create("Override")->AddComponent<Toggled>();
  c->overrideToggle = {overrideToggle};
  a->Show();
  RunFor(0.5f);
  host->SetShowOverride(true);
  c->Show();
  EXPECT_FALSE(host->ShowOverride()) << "the request is taken by the show";
  EXPECT_TRUE(c->IsOverride());
  EXPECT_EQ(overrideToggle->values, (std::vector<bool>{true}));
  EXPECT_TRUE(Shown(c));
  EXPECT_TRUE(Shown(a)) << "shown on top of the current one";
  EXPECT_EQ(host->CurrentDialog(), a);

  c->Close();
  EXPECT_FALSE(c->IsOverride());
  EXPECT_EQ(host->CurrentDialog(), a);
  EXPECT_EQ(host->LastDialog(), nullptr);
  EXPECT_TRUE(Blocked());
  RunFor(0.5f);
  EXPECT_TRUE(host->IsBusy());

  c->Show();
  EXPECT_EQ(overrideToggle->values, (std::vector<bool>{true, false})) << "the next show is a plain one";
  EXPECT_EQ(host->LastDialog(), a);
}

TEST_F(Dialogs, TheCloseButtonClosesItsDialog) {
  engine::ui::Button* button = nullptr;
  {
    engine::ConstructionScope scope;
    engine::ui::RectTransform* rt = engine::ui::RectTransform::Create("Close");
    button = rt->gameObject()->AddComponent<engine::ui::Button>();
  }
  DialogB* withButton = nullptr;
  {
    engine::ConstructionScope scope;
    withButton = engine::GameObject::Create("WithButton")->AddComponent<DialogB>();
    withButton->closeButton = button;
    withButton->parent = host;
  }
  withButton->Show();
  button->Click();
  EXPECT_FALSE(withButton->gameObject()->activeSelf());
  EXPECT_EQ(host->LastDialog(), withButton);
}

TEST_F(Dialogs, ReopeningWithoutALastDialogDoesNothingAndWithOneShowsItAgain) {
  log().Clear();
  host->ReopenLastDialog();
  EXPECT_EQ(host->CurrentDialog(), nullptr);
  EXPECT_TRUE(log().Problems().empty());
  a->Show();
  a->Close();
  host->ReopenLastDialog();
  EXPECT_EQ(host->CurrentDialog(), a);
  EXPECT_TRUE(Shown(a));
}

class AnimatedClose : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    engine::ConstructionScope scope;
    engine::ui::RectTransform* rt = engine::ui::RectTransform::Create("Panel", a->transform());
    out = rt->gameObject()->AddComponent<tovan::RxAnimator>();
    out->scaleOut.active = true;
    out->scaleOut.value = {0.0f, 0.0f, 0.0f};
    out->scaleOut.time = 0.3f;
    out->settings.deactiveAfterOut = false;
    a->anims = {out};
  }
  tovan::RxAnimator* out = nullptr;
};

TEST_F(AnimatedClose, NothingToCloseGivesNone) { EXPECT_FALSE(host->CloseCurrentAsObservable(true).has_value()); }

TEST_F(AnimatedClose, TheCloseWaitsForTheOutAnimationsThenHidesTheDialog) {
  for (bool deactivate : {true, false}) {
    a->Show();
    RunFor(0.5f);
    auto close = host->CloseCurrentAsObservable(deactivate);
    ASSERT_TRUE(close.has_value());
    RunFor(0.5f);
    EXPECT_TRUE(Shown(a)) << "nothing happens before the subscription";
    int emitted = 0;
    std::ignore = close->Subscribe([&](const rx::Unit&) { ++emitted; });
    RunFor(0.2f);
    EXPECT_TRUE(Shown(a)) << "the out animation is still running";
    RunFor(0.2f);
    EXPECT_EQ(emitted, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(host->CurrentDialog(), nullptr);
    EXPECT_EQ(host->LastDialog(), a);
    EXPECT_EQ(Blocked(), !deactivate) << deactivate;
    EXPECT_EQ(host->AnyDialogShow(), !deactivate);
    RunFor(0.5f);
    EXPECT_EQ(host->Busy(), !deactivate) << "without deactivate busy stays for a dialog that follows";
  }
}

TEST_F(AnimatedClose, WithoutAnimatorsTheCloseRunsAtOnce) {
  b->Show();
  bool done = false;
  std::ignore = host->CloseCurrentAsObservable(true)->Subscribe([&](const rx::Unit&) { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(host->LastDialog(), b);
}

TEST_F(AnimatedClose, ADialogThatStoppedTimeGivesItBackOnEveryWayOut) {
  struct Way {
    const char* name;
    std::function<void()> leave;
  };
  const Way ways[] = {
      {"its close", [this] { a->Close(); }},
      {"a replacement", [this] { b->Show(); }},
      {"close-all", [this] { host->CloseAll(); }},
      {"the animated close",
       [this] {
         std::ignore = host->CloseCurrentAsObservable(false)->Subscribe([](const rx::Unit&) {});
         RunFor(0.5f);
       }},
      {"being disabled", [this] { a->gameObject()->SetActive(false); }},
  };
  a->stopTimeWhenShow = true;
  for (const Way& way : ways) {
    a->Show();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << way.name;
    way.leave();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << way.name;
    host->CloseAll();
  }
}

TEST_F(AnimatedClose, ADialogThatDidNotStopTimeLeavesTheTimeScaleAlone) {
  b->Show();
  SetTimeScale(0.0f);  // a paused game under the dialog
  b->Close();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  SetTimeScale(1.0f);
  a->stopTimeWhenShow = true;
  a->Show();
  a->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  SetTimeScale(0.0f);  // paused by someone else after the dialog gave its time back
  a->gameObject()->SetActive(true);
  a->Close();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "given back once, on the first way out";
}

TEST_F(AnimatedClose, ADialogThatStoppedTimeGivesBackTheScaleItFound) {
  a->stopTimeWhenShow = true;
  for (const float found : {0.0f, 0.5f, 1.0f}) {
    SetTimeScale(found);  // 0: the pause screen under the dialog
    a->Show();
    a->Show();  // shown again while up: the scale it found is still the one before the first show
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << found;
    a->Close();
    EXPECT_EQ(engine::Time::timeScale(), found);
  }
}

}  // namespace
}  // namespace dialogtest
