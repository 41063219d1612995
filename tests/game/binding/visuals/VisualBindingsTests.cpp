// The visual members of the int binding family: texts, sprites, the camera size, sounds and music, and the move
// routine.
#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/sources/NamedProperties.h"
#include "binding/visuals/IndexBindingCameraSizeRemap.h"
#include "binding/visuals/IndexBindingObservableMove.h"
#include "binding/visuals/IndexBindingPlaySound.h"
#include "binding/visuals/IndexBindingSpriteChange.h"
#include "binding/visuals/IndexBindingSpriteChangeRawImage.h"
#include "binding/visuals/IndexBindingTextChange.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/core/Kernel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace bindingtest {

namespace {

/// A view offering one named int, as a scene component declares its fields.
class CapView : public engine::Behaviour, public tovan::INamedProperties {
 public:
  TOVAN_TYPE(CapView, engine::Behaviour)
  std::optional<int> FindInt(std::string_view name) const override {
    // An unknown name gives an empty optional and not 0, so a caller can tell a missing property
    // from a real zero.
    return name == "cap" ? std::optional<int>(7) : std::nullopt;
  }
};

}  // namespace

// Shared base of the visual binding tests. Each helper call creates a new game object, so bindings
// made in one test do not find each other's components.
class VisualBindings : public testkit::EngineFixture {
 protected:
  template <class S>
  S* Make(const char* name = "Visual") {
    return engine::GameObject::Create(name)->AddComponent<S>();
  }
  // Puts the label and its binding on one object and links them through textMesh. The text field
  // is overwritten on each call, so it refers to the label made last.
  tovan::IndexBindingTextChange* MakeText() {
    auto* binding =
        engine::ui::RectTransform::Create("Label")->gameObject()->AddComponent<tovan::IndexBindingTextChange>();
    text = binding->gameObject()->AddComponent<engine::ui::Text>();
    binding->textMesh = text;
    return binding;
  }
  engine::ui::Text* text = nullptr;
};

TEST_F(VisualBindings, TextChangeFormatsTheValue) {
  struct Case {
    const char* name;
    // When set, the value is read as seconds and written as a clock time.
    bool hhmm;
    const char* toStringFormat;
    // The addition comes before the multiplication: 2 with multiple 100 and numberAdd 1 gives (2 +
    // 1) * 100 = 300, not 201.
    int multiple, numberAdd;
    // The end is exclusive: with {0, 10}, 9 is printed while 10 and -1 give the whenOutOfRange
    // text. {0, 0} switches the check off, which is why 75 or 3725 pass in the other rows.
    tovan::IntInt range;
    bool removeTags;
    const char* displayFormat;
    int v;
    const char* text;
  };
  // Hours appear from 3600 seconds and days from 86400: 3599 is 59:59, 3725 = 3600 + 2 * 60 + 5 is
  // 01:02:05, and 90061 = 86400 + 3661 is 01 days 01:01:01. A negative value is formatted by its
  // size with the minus sign in front. INT_MAX * 1000 does not fit 32 bits, so the product has to
  // be computed in 64.
  const Case cases[] = {
      {"minutes", true, "", 1, 0, {0, 0}, false, "{0}", 75, "01:15"},
      {"hours", true, "", 1, 0, {0, 0}, false, "{0}", 3725, "01:02:05"},
      {"a second short of an hour", true, "", 1, 0, {0, 0}, false, "{0}", 3599, "59:59"},
      {"one hour", true, "", 1, 0, {0, 0}, false, "{0}", 3600, "01:00:00"},
      {"a second past an hour", true, "", 1, 0, {0, 0}, false, "{0}", 3601, "01:00:01"},
      {"minus one hour", true, "", 1, 0, {0, 0}, false, "{0}", -3600, "-01:00:00"},
      {"a second short of a day", true, "", 1, 0, {0, 0}, false, "{0}", 86399, "23:59:59"},
      {"one day", true, "", 1, 0, {0, 0}, false, "{0}", 86400, "01 days 00:00:00"},
      {"days", true, "", 1, 0, {0, 0}, false, "{0}", 90061, "01 days 01:01:01"},
      {"negative time", true, "", 1, 0, {0, 0}, false, "{0}", -75, "-01:15"},
      {"D4", false, "D4", 1, 0, {0, 0}, false, "{0}", 7, "0007"},
      {"multiple and add", false, "", 100, 1, {0, 0}, false, "{0}", 2, "300"},
      {"64-bit product", false, "", 1000, 0, {0, 0}, false, "{0}", INT_MAX, "2147483647000"},
      {"range end", false, "", 1, 0, {0, 10}, false, "{0}", 10, "max"},
      {"range below", false, "", 1, 0, {0, 10}, false, "{0}", -1, "max"},
      {"in range", false, "", 1, 0, {0, 10}, false, "{0}", 9, "9"},
      {"display format", false, "", 1, 0, {0, 0}, false, "x{0} <b>now</b>", 3, "x3 <b>now</b>"},
      {"tags stripped", false, "", 1, 0, {0, 0}, true, "<color=red>{0}</color> left", 3, "3 left"},
  };
  for (const Case& c : cases) {
    tovan::IndexBindingTextChange* binding = MakeText();
    Shown* other = Make<Shown>();
    binding->hhmmFormat = c.hhmm;
    binding->toStringFormat = c.toStringFormat;
    binding->multiple = c.multiple;
    binding->numberAdd = c.numberAdd;
    binding->range = c.range;
    binding->whenOutOfRange = "max";
    binding->removeHtmlTag = c.removeTags;
    binding->displayFormat = c.displayFormat;
    binding->sharedSetting.others = {other};
    binding->sharedSetting.add = 0;
    binding->OnChanged(c.v);
    EXPECT_EQ(text->text(), c.text) << c.name;
    // With sharedSetting.add at 0 both entries equal v, even in the row whose text is 300. So
    // multiple and numberAdd shape the text only and do not reach the other bindings.
    EXPECT_EQ(other->values, (std::vector<int>{c.v, c.v})) << c.name << ": the raw value, then the computed one";
  }
}

TEST_F(VisualBindings, TextChangeTakesItsFormatFromDataAndFromItsText) {
  tovan::IndexBindingTextChange* binding = MakeText();
  binding->overwriteFormat.active = true;
  binding->overwriteFormat.retriever.view = Make<CapView>();
  binding->overwriteFormat.retriever.propertyName = "cap";
  // The view answers 7 for "cap". That number goes into the format, while {0} is left in place for
  // the bound value.
  EXPECT_EQ(binding->overwriteFormat.GetFormat(), "7/{0}");
  binding->OnChanged(5);
  // This call carries no value, so the 5 in the final "7/5" has to be the one kept from the
  // earlier OnChanged.
  binding->OnKernelLoaded();
  EXPECT_EQ(binding->displayFormat, "7/{0}");
  EXPECT_EQ(text->text(), "7/5");

  text->SetText("Level 12 of 345, 7 stars");
  // Derives the format from the text on the label: the longer numbers 12 and 345 each become {0},
  // while the single digit 7 stays as it is.
  binding->GetFormat();
  EXPECT_EQ(binding->displayFormat, "Level {0} of {0}, 7 stars");
  // An opening bracket that is never closed is not a tag, so the text after it must survive.
  EXPECT_EQ(tovan::RemoveTags("a<b"), "a<b");
}

TEST_F(VisualBindings, TextChangeWithoutATextLogs) {
  // The object has no text component and textMesh is not assigned; the message is expected after
  // one frame, without a value arriving.
  Make<tovan::IndexBindingTextChange>("Unset");
  Step();
  EXPECT_TRUE(log().Contains("one text must be set"));
}

// Gives the binding a renderer and an image on its own object, a second renderer on another
// object, four lists of three sprites and a default. The tests read the sprite names back to see
// which entry was chosen.
class SpriteChange : public VisualBindings {
 protected:
  void SetUp() override {
    VisualBindings::SetUp();
    binding = engine::ui::RectTransform::Create("Icon")->gameObject()->AddComponent<tovan::IndexBindingSpriteChange>();
    renderer = binding->gameObject()->AddComponent<engine::SpriteRenderer>();
    image = binding->gameObject()->AddComponent<engine::ui::Image>();
    // Runs after the renderer and the image were added, because the test passes neither to the
    // binding by hand.
    binding->LoadComponent();
    other = Make<engine::SpriteRenderer>();
    binding->otherTargets = {other};
    // Names have the form list.index, so "0.1" is the second sprite of the main list and "3.0" the
    // first of others3.
    for (tovan::SpriteList* list : {&binding->sprites, &binding->others1, &binding->others2, &binding->others3}) {
      for (int i = 0; i < 3; ++i)
        list->push_back(Sprite(std::to_string(list - &binding->sprites) + "." + std::to_string(i)));
    }
    binding->defaultOutOfRange = Sprite("default");
  }
  static std::shared_ptr<const engine::Sprite> Sprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, 32.0f, 16.0f);
  }
  // Gives "none" for an empty renderer, so a comparison fails with a readable name and no null is
  // dereferenced. Within this fixture the name hides the Shown double that the text test uses.
  std::string Shown(const engine::SpriteRenderer* r) const { return r->sprite ? r->sprite->name() : "none"; }

  tovan::IndexBindingSpriteChange* binding = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  engine::ui::Image* image = nullptr;
  engine::SpriteRenderer* other = nullptr;
};

TEST_F(SpriteChange, TheValuePicksASpriteFromTheListOfIndex2) {
  struct Case {
    const char* name;
    bool clamp, deactivate, withDefault;
    int index2, v;
    bool active;
    const char* sprite;
    const char* otherSprite;
  };
  // The rows run on one binding and depend on their order. Wrapping is by list size: 7 becomes 1
  // and -1 becomes 2. Hiding wins over the default, so the hidden rows keep sprite 0.2 although a
  // default is set, and the row after them proves that a valid value shows the object again. The
  // default appears only when neither clamp nor hiding applies.
  const Case cases[] = {
      {"in range", false, false, true, 0, 1, true, "0.1", "0.1"},
      {"clamp wraps", true, false, false, 0, 7, true, "0.1", "0.1"},
      {"clamp wraps negatives", true, false, false, 0, -1, true, "0.2", "0.2"},
      {"out of range hides", false, true, true, 0, 3, false, "0.2", "0.2"},
      {"below range hides", false, true, true, 0, -1, false, "0.2", "0.2"},
      {"back in range shows", false, true, true, 0, 2, true, "0.2", "0.2"},
      {"default on every target", false, false, true, 0, 5, true, "default", "default"},
      {"index 2 picks a list", false, false, true, 3, 0, true, "3.0", "3.0"},
  };
  for (const Case& c : cases) {
    binding->clamp = c.clamp;
    binding->deactiveIfOutRange = c.deactivate;
    binding->SetIndex2(c.index2);
    // Puts sprite 0.2 on the targets first, so the check below sees that value 3 hides the object
    // and leaves the old sprite alone.
    if (c.name == std::string("out of range hides")) binding->OnChanged(2);
    binding->OnChanged(c.v);
    EXPECT_EQ(binding->gameObject()->activeSelf(), c.active) << c.name;
    EXPECT_EQ(Shown(renderer), c.sprite) << c.name;
    EXPECT_EQ(image->spriteName(), c.sprite) << c.name;
    EXPECT_EQ(Shown(other), c.otherSprite) << c.name;
  }
  EXPECT_EQ(binding->Size(), 3);
}

TEST_F(SpriteChange, AValueOutsideTheListWithoutADefaultChangesNothing) {
  binding->defaultOutOfRange = nullptr;
  binding->OnChanged(1);
  // 3 is the first index past the end, and INT_MIN is the most extreme negative. After each throw
  // the renderer must still show the sprite chosen by value 1.
  for (int v : {3, -1, INT_MIN}) {
    EXPECT_THROW(binding->OnChanged(v), std::out_of_range) << v;
    EXPECT_EQ(Shown(renderer), "0.1") << v;
  }
  binding->sprites.clear();
  // A remainder by a list size of zero is undefined in C++, so the empty list has to be caught
  // before wrapping, even with clamp on.
  binding->clamp = true;
  EXPECT_THROW(binding->OnChanged(4), std::out_of_range) << "an empty list is not wrapped into";
  // The lists are numbered 0 to 3, so 4 names none of them. Unlike a bad value, this does not
  // throw.
  binding->SetIndex2(4);
  binding->OnChanged(0);
  EXPECT_EQ(Shown(renderer), "0.1") << "an index 2 without a list shows nothing new";
}

TEST_F(SpriteChange, NativeSizeTakesTheSpritesPixels) {
  binding->setNativeSize = true;
  binding->OnChanged(0);
  EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(32.0f, 16.0f));
}

TEST_F(VisualBindings, TheAvatarHasNoSpritesAndLogs) {
  auto* avatar = Make<tovan::IndexBindingAvatar>();
  EXPECT_EQ(avatar->Sprites(), nullptr);
  // Which message is logged depends on whether a kernel is ready; the check asks for the state at
  // this moment, so the test does not rely on one being absent.
  EXPECT_TRUE(log().Contains(tovan::Kernel::IsReady() ? "err" : "out of range"));
}

TEST_F(VisualBindings, CameraSizeRemapsTheValueRange) {
  auto* binding = Make<tovan::IndexBindingCameraSizeRemap>();
  binding->cam = binding->gameObject()->AddComponent<engine::Camera>();
  binding->remapValue = {5.0f, 8.0f};
  struct Case {
    engine::Vector2Int remap;
    int v;
    float size;
  };
  // Position in the input range maps linearly onto 5..8: 5 in 0..10 is halfway, so 5 + 0.5 * 3 =
  // 6.5. Values outside are held at the nearer end. The range 4..4 has no width to divide by, so
  // reaching 4 gives the upper size and anything below it gives the lower.
  for (const Case& c : {Case{{0, 10}, 5, 6.5f}, Case{{0, 10}, 20, 8.0f}, Case{{0, 10}, -3, 5.0f}, Case{{4, 4}, 4, 8.0f},
                        Case{{4, 4}, 3, 5.0f}}) {
    binding->remap = c.remap;
    binding->OnChanged(c.v);
    EXPECT_FLOAT_EQ(binding->cam->orthographicSize, c.size) << c.remap.x << ".." << c.remap.y << " at " << c.v;
  }
}

TEST_F(VisualBindings, MusicWrapsIntoItsTracksAndSoundsStayInTheirList) {
  auto scene = testkit::RootScene::Build();
  Step();
  auto* music = Make<tovan::IndexBindingMusicPlay>();
  music->music = {10, 20, 30};
  struct Case {
    int v, track;
  };
  // With three tracks, 4 wraps to index 1 and -1 to index 2. Value 0 stays last because the empty
  // list check below expects its track, 10, to be still set.
  for (const Case& c : {Case{4, 20}, Case{-1, 30}, Case{0, 10}}) {
    music->OnChanged(c.v);
    EXPECT_EQ(scene->audio->music, c.track) << c.v;
    EXPECT_EQ(music->Track(c.v), c.track) << c.v;
  }
  music->music.clear();
  music->OnChanged(4);
  EXPECT_EQ(scene->audio->music, 10) << "an empty list plays nothing";

  auto* sound = Make<tovan::IndexBindingPlaySound>();
  sound->sounds = {1, 2};
  // Sounds do not wrap as music does: index 2 is past the two entries and throws.
  EXPECT_THROW(sound->OnChanged(2), std::out_of_range);
  EXPECT_NO_THROW(sound->OnChanged(1));
}

TEST_F(VisualBindings, TheObservableMoveRunsOnScaledTimeAndEndsOnDisable) {
  auto* move = Make<tovan::IndexBindingObservableMove>();
  engine::GameObject* car = engine::GameObject::Create("Car");
  move->target = car->transform();
  move->startPos = {{0.0f, 0.0f, 0.0f}};
  move->toPos = {{10.0f, 0.0f, 0.0f}};
  // The curve rises from 0 to 1 over one second of scaled time, so progress equals the scaled
  // seconds run so far.
  move->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  SetTimeScale(0.5f);
  move->OnChanged(0);
  EXPECT_TRUE(move->IsRunning());
  RunFor(1.0f);
  // One second at scale 0.5 is half the curve, hence 5 of the 10 units. The tolerance leaves room
  // for movement in whole frames.
  EXPECT_NEAR(car->transform()->localPosition().x, 5.0f, 0.3f) << "half a second of scaled time";
  move->SetEnabled(false);
  const float stopped = car->transform()->localPosition().x;
  // Two seconds at half speed would be enough to finish the move, so an unchanged position shows
  // that it ended and was not merely slow.
  RunFor(2.0f);
  EXPECT_FALSE(move->IsRunning());
  EXPECT_EQ(car->transform()->localPosition().x, stopped);

  move->SetEnabled(true);
  // -1 hides the target and the binding's own object and does not throw. An index past the single
  // pair of positions does, as the last line checks.
  move->OnChanged(-1);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_FALSE(move->gameObject()->activeSelf());
  EXPECT_THROW(move->OnChanged(1), std::out_of_range);
}

}  // namespace bindingtest

namespace bindingtest {

TEST_F(VisualBindings, TheRawImageTwinPicksTexturesByTheSameRules) {
  auto* binding =
      engine::ui::RectTransform::Create("Photo")->gameObject()->AddComponent<tovan::IndexBindingSpriteChangeRawImage>();
  auto* raw = binding->gameObject()->AddComponent<engine::ui::RawImage>();
  auto* other = engine::ui::RectTransform::Create("Other")->gameObject()->AddComponent<engine::ui::RawImage>();
  binding->LoadComponent();
  binding->otherTargets = {other};
  for (const char* name : {"a", "b", "c"}) binding->sprites.push_back(std::make_shared<engine::Texture>(name, 4, 4));
  // A list of one texture makes value 1 valid in the main list but out of range here, which the
  // last check uses.
  binding->others1 = {std::make_shared<engine::Texture>("alt", 4, 4)};
  binding->defaultOutOfRange = std::make_shared<engine::Texture>("default", 4, 4);
  struct Case {
    bool clamp;
    int index2, v;
    const char* shown;
    const char* otherShown;
  };
  // The default goes to the binding's own image only: in the third row the other image still shows
  // "b" from the row before. This differs from the sprite binding, whose default reaches the other
  // targets too.
  for (const Case& c : {Case{false, 0, 1, "b", "b"}, Case{true, 0, 7, "b", "b"}, Case{false, 0, 5, "default", "b"},
                        Case{false, 1, 0, "alt", "alt"}}) {
    binding->clamp = c.clamp;
    binding->SetIndex2(c.index2);
    binding->OnChanged(c.v);
    EXPECT_EQ(raw->texture->name(), c.shown) << c.index2 << " " << c.v;
    EXPECT_EQ(other->texture->name(), c.otherShown) << c.index2 << " " << c.v;
  }
  // Index 2 is still 1 and clamp still off from the last row. The default has to be removed first,
  // since an out of range value would otherwise show it and not throw.
  binding->defaultOutOfRange = nullptr;
  EXPECT_THROW(binding->OnChanged(1), std::out_of_range) << "others1 has one texture";
}

}  // namespace bindingtest
