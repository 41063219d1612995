// Audio and vibration: the music track by key under the music switch, sounds by key under the sound switch (one
// shot, delayed, pooled, limited), the sound front door and the vibration gate, and the layer value.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/audio/AudioManager.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/audio/SingleLayer.h"
#include "kernel/audio/TovanVibration.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace audiotest {

// The name is how the tests tell clips apart. The default length of 5 s keeps a pooled source busy
// for longer than a test needs.
std::shared_ptr<const engine::AudioClip> Clip(const char* name, float seconds = 5.0f) {
  return std::make_shared<engine::AudioClip>(name, seconds);
}

class Audio : public testkit::EngineFixture {
 protected:
  // The vibrator's state is static and would otherwise carry over from the test before.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Vibrator::Reset();
    Build();
  }
  // Music key 0 means no track. Key 9 is listed twice and key 4 has no clip, both on purpose, for
  // the lookup tests. The assertion at the end needs the kernel ready after a single frame.
  void Build(int music = 0) {
    scene = testkit::RootScene::Build([music](testkit::RootScene& s) {
      s.audio->soundDictionary = {
          {1, Clip("click", 0.2f), 0.5f}, {9, Clip("car"), 1.0f}, {9, Clip("other"), 1.0f}, {4, nullptr, 1.0f}};
      s.audio->musicDictionary = {{10, Clip("level", 60.0f), 0.8f}, {20, Clip("boss", 60.0f), 0.6f}};
      s.audio->music = music;
    });
    audio = scene->audio;
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  rx::IntReactiveProperty& SoundSwitch() { return tovan::BaseFrameworkView::PlayerData().isSoundEnable; }
  rx::IntReactiveProperty& MusicSwitch() { return tovan::BaseFrameworkView::PlayerData().isMusicEnable; }
  /// The names of the clips the one-shot source played, in order.
  std::vector<std::string> OneShots() const {
    std::vector<std::string> names;
    for (const engine::AudioPlay& play : scene->oneShotSource->plays()) names.push_back(play.clip->name());
    return names;
  }
  /// How many times the music source started its clip.
  std::size_t MusicStarts() const { return scene->musicSource->plays().size(); }
  // The clip stays on the source after a stop, so this tells which track was last set, not whether
  // it plays.
  std::string MusicClip() const { return scene->musicSource->clip ? scene->musicSource->clip->name() : ""; }

  // Owns the audio manager below; resetting it leaves that pointer stale until the next Build.
  std::unique_ptr<testkit::RootScene> scene;
  tovan::AudioManager* audio = nullptr;
};

TEST_F(Audio, TheSceneTrackPlaysAtKernelLoadedAndFollowsTheMusicSwitch) {
  // SetUp has already loaded a scene without a track. A track set in the scene starts when the
  // kernel loads, so the kernel has to start afresh.
  scene.reset();
  Relaunch();
  Build(10);
  EXPECT_EQ(MusicClip(), "level");
  EXPECT_EQ(MusicStarts(), 1u);
  EXPECT_TRUE(scene->musicSource->loop);
  MusicSwitch().SetValue(0);
  EXPECT_FALSE(scene->musicSource->isPlaying());
  EXPECT_FALSE(tovan::AudioManager::IsPlaying());
  MusicSwitch().SetValue(1);
  EXPECT_TRUE(scene->musicSource->isPlaying());
  // Turning the switch back on starts the track again, which counts as a second start.
  EXPECT_EQ(MusicStarts(), 2u);
}

TEST_F(Audio, PlayMusicStopsAtZeroRestartsForAnotherKeyAndResumesTheSameKeyOnlyWhenStopped) {
  struct Step {
    const char* what;
    int key;
    bool stopFirst;
    std::string clip;
    std::size_t starts;
    bool playing;
  };
  // The rows build on each other: each begins with the key and clip the one before left, and the
  // starts add up over the whole table. Rows cannot be moved or removed alone. Key 30 has no
  // track, yet it starts the old clip again, hence 2 to 3.
  const Step steps[] = {{"another key starts its track", 10, false, "level", 1, true},
                        {"the same key does not restart", 10, false, "level", 1, true},
                        {"a boss key switches the track", 20, false, "boss", 2, true},
                        {"a key without a track keeps the clip", 30, false, "boss", 3, true},
                        {"0 stops", 0, false, "boss", 3, false},
                        {"a key after 0 starts again", 20, false, "boss", 4, true},
                        {"the same key resumes when stopped", 20, true, "boss", 5, true}};
  for (const Step& step : steps) {
    // StopMusic leaves the key as it was, unlike PlayMusic(0). So the last row asks for the same
    // key while nothing plays.
    if (step.stopFirst) audio->StopMusic();
    audio->PlayMusic(step.key);
    EXPECT_EQ(MusicClip(), step.clip) << step.what;
    EXPECT_EQ(MusicStarts(), step.starts) << step.what;
    EXPECT_EQ(scene->musicSource->isPlaying(), step.playing) << step.what;
    EXPECT_EQ(audio->music, step.key) << step.what;
  }
}

TEST_F(Audio, APopupThatPausesMusicNeverStartsItWhileTheSwitchIsOff) {
  audio->PlayMusic(10);
  audio->StopResumeMusic(true);
  audio->StopResumeMusic(false);
  EXPECT_TRUE(scene->musicSource->isPlaying());
  // One start from PlayMusic and one from the resume.
  EXPECT_EQ(MusicStarts(), 2u);
  audio->PlayMusic(10);
  EXPECT_EQ(MusicStarts(), 2u) << "playing the current key again does not restart it";

  // With the switch off, neither the resume nor another request for the same key may bring the
  // music back.
  MusicSwitch().SetValue(0);
  audio->StopResumeMusic(true);
  audio->StopResumeMusic(false);
  audio->PlayMusic(10);
  EXPECT_FALSE(scene->musicSource->isPlaying());
}

TEST_F(Audio, SoundsPlayByKeyOnceUnderTheSoundSwitch) {
  // Five requests give two sounds: key 0, the unknown key 77 and the item without a clip are
  // passed over quietly.
  audio->Play(1);
  audio->Play(0);
  audio->Play(77);
  audio->Play(4);  // an item without a clip
  audio->Play(9);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"click", "car"})) << "the first item of a key wins";
  EXPECT_EQ(scene->oneShotSource->plays()[0].volume, 0.5f);

  SoundSwitch().SetValue(0);
  audio->Play(1);
  audio->Play(Clip("direct"), 1.0f);
  // -1 is the index for no source taken, here because the switch is off.
  EXPECT_EQ(audio->PlayPool(9, false), -1);
  EXPECT_EQ(OneShots().size(), 2u);
  SoundSwitch().SetValue(1);
  audio->Play(Clip("direct"), 0.3f);
  EXPECT_EQ(OneShots().back(), "direct");
}

TEST_F(Audio, ADelayedSoundChecksTheSwitchAgainWhenItFires) {
  // Asked for first but heard second: click waits half a second while car, with a delay of 0,
  // plays at once.
  audio->Play(1, 0.5f);
  audio->Play(9, 0.0f);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"car"})) << "no delay plays at once";
  RunFor(0.5f);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"car", "click"}));

  audio->Play(1, 0.5f);
  // The switch was on when the sound was asked for and off when its time came, so it is dropped.
  SoundSwitch().SetValue(0);
  RunFor(1.0f);
  EXPECT_EQ(OneShots().size(), 2u);

  SoundSwitch().SetValue(1);
  audio->Play(1, 0.5f);
  // The manager goes while its timer is still waiting. A timer that outlived it would act on a
  // destroyed object and log a problem.
  engine::Object::Destroy(audio->gameObject());
  RunFor(1.0f);
  EXPECT_TRUE(log().Problems().empty()) << "the timer went with its audio manager";
}

TEST_F(Audio, PooledSoundsTakeTheFirstIdleSourceAndNoneWhenAllTenAreBusy) {
  std::vector<int> indexes;
  // No frame runs between the calls, so no source has time to finish and the ten indexes come in
  // order.
  for (int i = 0; i < 10; ++i) indexes.push_back(audio->PlayPool(9, true));
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(audio->PlayPool(9, true), -1);
  EXPECT_EQ(audio->PlayPool(77, true), -1) << "a key without an item";
  EXPECT_EQ(audio->PlayPool(0, true), -1);

  audio->StopPool(3);
  // -1 and 10 lie just outside the pool's 0 to 9 and are ignored. Only source 3 is freed, so the
  // next sound takes it.
  audio->StopPool(-1);
  audio->StopPool(10);
  EXPECT_EQ(audio->PlayPool(9, false), 3);
  audio->StopAllSound();
  EXPECT_EQ(audio->PlayPool(9, false), 0);
}

TEST_F(Audio, ALimitedSoundPlaysAboutTwiceASecond) {
  int frames = 0;
  // 128 frames at 64 a second make 2 s. The fifth play would fall due at 2 s, just after the loop
  // ends.
  while (frames < 64 * 2) {
    tovan::ShortHand::PlaySoundLimit(1, 0.5f);
    Step();
    ++frames;
  }
  EXPECT_EQ(OneShots().size(), 4u) << "at 0, 0.5, 1 and 1.5 s";
  // Four entries of sound 1: the game controller hears only of the calls that were let through,
  // not of all 128.
  EXPECT_EQ(scene->controller->playedSounds, (std::vector<int>(4, 1)));
}

TEST_F(Audio, ALimitedSoundNeverPlayedPlaysAlsoAtGameTimeZero) {
  scene.reset();
  Relaunch();
  // Built directly, since the fixture's Build runs a frame and would move game time past 0.
  scene = testkit::RootScene::Build([](testkit::RootScene& s) {
    s.audio->soundDictionary = {{1, Clip("click"), 1.0f}};
  });
  ASSERT_EQ(engine::Time::time(), 0.0f);
  tovan::ShortHand::PlaySoundLimit(1, 0.5f);
  // Two calls at the same moment give one sound. The first must play although the clock reads 0,
  // so never played cannot be stored as played at 0; the second falls within the limit.
  tovan::ShortHand::PlaySoundLimit(1, 0.5f);
  EXPECT_EQ(scene->oneShotSource->plays().size(), 1u);
}

TEST_F(Audio, TheFrontDoorTellsTheGameControllerWhichVibratesForTheListedSounds) {
  // Sound 1 is listed twice, and only the 40 ms entry is used.
  scene->setting->soundVibrates = {tovan::IntInt(1, 40), tovan::IntInt(1, 99)};
  tovan::ShortHand::PlaySound(1);
  // A delay of 0 still goes through the delayed form, so sound 9 is heard but not reported to the
  // controller.
  tovan::ShortHand::PlaySound(9, 0.0f);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"click", "car"}));
  EXPECT_EQ(scene->controller->playedSounds, (std::vector<int>{1})) << "the delayed form does not tell it";
  EXPECT_EQ(engine::Vibrator::vibrationCount(), 1);
  EXPECT_EQ(engine::Vibrator::lastDurationMilliseconds(), 40) << "the first entry of the sound";
}

TEST_F(Audio, VibrationNeedsATimeTheSwitchAndAVibrator) {
  struct Case {
    int milliseconds;
    int vibrationSwitch;
    bool vibrator;
    bool vibrates;
  };
  // The first row meets every condition and each other row breaks just one, so a failure points to
  // its cause.
  const Case cases[] = {
      {40, 1, true, true}, {0, 1, true, false}, {-5, 1, true, false}, {40, 0, true, false}, {40, 1, false, false}};
  for (const Case& c : cases) {
    engine::Vibrator::Reset();
    engine::Vibrator::SetPresent(c.vibrator);
    tovan::BaseFrameworkView::PlayerData().isVibrationEnable.SetValue(c.vibrationSwitch);
    tovan::TovanVibration::Vibration(c.milliseconds);
    EXPECT_EQ(engine::Vibrator::vibrationCount(), c.vibrates ? 1 : 0) << c.milliseconds << " " << c.vibrator;
  }
  // The last case left the vibration switch on, so the switch is not what keeps the light tap
  // still.
  engine::Vibrator::Reset();
  tovan::ShortHand::LightFeedBack();
  EXPECT_EQ(engine::Vibrator::vibrationCount(), 0) << "the light tap vibrates nothing";
}

TEST_F(Audio, BossMusicIsTheTwenties) {
  for (auto [key, boss] : {std::pair{20, true}, {25, true}, {29, true}, {15, false}, {30, false}}) {
    // The key is written straight to the field: the answer depends on the number alone, with no
    // track needed. 20 and 29 are the ends that count, 30 the first that doesn't.
    audio->music = key;
    EXPECT_EQ(audio->IsBossMusic(), boss) << key;
  }
}

TEST(SingleLayer, TakesOnlyPhysicsLayerNumbers) {
  testkit::LogCapture log;
  tovan::SingleLayer layer;
  layer.Set(5);
  // Bit 5 is 1 << 5 = 32.
  EXPECT_EQ(layer.Mask(), 32);
  // 32 and -1 are just outside 0 to 31. Each is refused with an error and the layer stays 5.
  layer.Set(32);
  layer.Set(-1);
  EXPECT_EQ(layer.LayerIndex(), 5);
  // Writing the field goes round the check in Set, so Mask has to guard the range as well.
  layer.layerIndex = 31;
  // Bit 31 is the sign bit of an int, so the two are compared as unsigned.
  EXPECT_EQ(static_cast<unsigned>(layer.Mask()), 1u << 31);
  layer.layerIndex = 40;
  // A shift by 40 is undefined for a 32-bit int, so Mask answers 0 and logs. That makes the third
  // error, after the two refused by Set.
  EXPECT_EQ(layer.Mask(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}

}  // namespace audiotest
