// Audio sources: playing until the clip's length has passed on real time, loops, one-shots, pause, stop, activation.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Checks when an audio source counts as playing, by starting clips of known length and stepping
// frames at 64 to the second. A test sets up the source's clip, loop or volume, plays it, and
// looks at the playing state and position just before and just after the expected end. The source
// also keeps a record of its plays, which shows what was started and how loud, even after the
// sound has stopped.
class Sources : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    source = GameObject::Create("audio")->AddComponent<AudioSource>();
    Step();
  }

  std::shared_ptr<const AudioClip> second = std::make_shared<AudioClip>("horn", 1.0f);
  std::shared_ptr<const AudioClip> short_ = std::make_shared<AudioClip>("click", 0.25f);
  AudioSource* source = nullptr;
};

TEST_F(Sources, ClipPlaysForItsLengthOnRealTimeOrForeverWhenLooping) {
  // Scaled time stands still from here on, so any progress of the clip must come from real time.
  SetTimeScale(0.0f);
  source->clip = second;
  source->Play();
  RunFrames(63);
  EXPECT_TRUE(source->isPlaying()) << "a paused game does not pause sound";
  EXPECT_FLOAT_EQ(source->time(), 63.0f / 64.0f);
  // The 64th frame completes the one-second clip.
  Step();
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  RunFor(3.25f);
  EXPECT_TRUE(source->isPlaying());
  // 3.25 s of a one-second loop is three full rounds and 0.25 s of the fourth; the position wraps
  // instead of adding up.
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  RunFrames(10);
  // The position is held through ten frames of pause, so resuming goes on from there.
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sources, OneShotsPlayOverTheClipAndAreRecorded) {
  source->volume = 0.5f;
  source->PlayOneShot(short_, 0.8f);
  EXPECT_TRUE(source->isPlaying());
  // The click lasts 0.25 s, or 16 frames: after 15 it still sounds, and the next frame ends it.
  RunFrames(15);
  EXPECT_TRUE(source->isPlaying());
  Step();
  EXPECT_FALSE(source->isPlaying()) << "a quarter second later";

  source->clip = second;
  source->Play();
  source->PlayOneShot(short_);
  source->Stop();
  EXPECT_FALSE(source->isPlaying()) << "stop ends the one-shots too";
  // The first one-shot, the clip and the second one-shot. Stop silences them but leaves their
  // records.
  ASSERT_EQ(source->plays().size(), 3u);
  EXPECT_EQ(source->plays()[0].clip, short_);
  // The source's volume times the call's own: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(source->plays()[0].volume, 0.4f);
  EXPECT_TRUE(source->plays()[0].oneShot);
  EXPECT_EQ(source->plays()[1].clip, second);
  EXPECT_FALSE(source->plays()[1].oneShot);

  for (int i = 0; i < 70; ++i) source->PlayOneShot(short_);
  // 73 plays have been made by now, but the record stops growing at its limit.
  EXPECT_EQ(source->plays().size(), AudioSource::kRecordedPlays);
  source->PlayOneShot(nullptr);
  EXPECT_EQ(log().Messages(LogType::Warning), std::vector<std::string>{"PlayOneShot: no clip to play"});
}

TEST_F(Sources, OnlyASourceInPlayPlays) {
  source->clip = second;
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying()) << "switching the object off stops the sound";
  source->Play();
  source->PlayOneShot(short_);
  EXPECT_FALSE(source->isPlaying());
  // Play and PlayOneShot on the inactive object each log one message and start nothing.
  EXPECT_EQ(log().Count("cannot play"), 2);
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying()) << "it plays on activation when set to";
  // With this off, enabling the behaviour again does not restart the sound that disabling it
  // ended.
  source->playOnAwake = false;
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
