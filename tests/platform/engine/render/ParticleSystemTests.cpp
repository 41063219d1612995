// Particle systems: bursts and rates over a cycle, the play state to the last particle, stop, children, activation.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class Particles : public testkit::EngineFixture {
 protected:
  ParticleSystem* System(Transform* parent = nullptr) {
    ConstructionScope scope;
    auto* system = GameObject::Create("effect", parent)->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.loop = false;
    system->main.duration = 2.0f;
    system->main.startLifetime = 1.0f;
    system->emission.rateOverTime = 10.0f;
    system->emission.burstCount = 5;
    return system;
  }
};

TEST_F(Particles, OneCycleEmitsItsBurstAndRateAndPlaysUntilTheLastParticleDies) {
  ParticleSystem* system = System();
  Step();
  EXPECT_FALSE(system->isPlaying());
  system->Play();
  EXPECT_EQ(system->particleCount(), 5);
  RunFrames(32);
  EXPECT_EQ(system->particleCount(), 10);
  RunFrames(32);
  EXPECT_EQ(system->particleCount(), 10) << "the burst has lived its second";
  RunFrames(64);
  EXPECT_FALSE(system->isEmitting()) << "the cycle of 2 s is over";
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 10);
  RunFrames(63);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 1);
  Step();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, StopLetsParticlesLiveOnUnlessCleared) {
  ParticleSystem* system = System();
  system->main.loop = true;
  system->Play();
  RunFrames(16);
  system->Play();
  EXPECT_EQ(system->particleCount(), 7) << "playing again while playing changes nothing";
  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_TRUE(system->IsAlive());
  RunFrames(64);
  EXPECT_EQ(system->particleCount(), 0);
  system->Play();
  system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);

  SetTimeScale(0.0f);
  system->Play();
  RunFrames(64);
  EXPECT_EQ(system->particleCount(), 5) << "scaled time stands still";
  system->main.useUnscaledTime = true;
  RunFrames(32);
  EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(Particles, EmitAddsParticlesAtOnceWithinTheLimitAndTheyAgeOut) {
  ParticleSystem* system = System();
  system->main.maxParticles = 8;
  system->Emit(6);
  EXPECT_EQ(system->particleCount(), 6) << "emitted without playing";
  EXPECT_FALSE(system->isPlaying());
  system->Emit(6);
  EXPECT_EQ(system->particleCount(), 8);
  system->emission.enabled = false;
  system->Clear();
  system->Emit(3);
  EXPECT_EQ(system->particleCount(), 0);
  system->emission.enabled = true;
  system->Emit(3);
  RunFrames(64);
  EXPECT_EQ(system->particleCount(), 0) << "they live their lifetime of 1 s";
}

TEST_F(Particles, ChildrenFollowAndActivationPlaysOrClears) {
  ParticleSystem* parent = System();
  ParticleSystem* child = System(parent->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop(false);
  EXPECT_TRUE(child->isPlaying());
  parent->Play(false);
  parent->gameObject()->SetActive(false);
  EXPECT_FALSE(child->isPlaying());
  EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);
  parent->Play();
  EXPECT_FALSE(parent->isPlaying()) << "an inactive system does not play";

  parent->main.playOnAwake = true;
  parent->gameObject()->SetActive(true);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
}

}  // namespace
}  // namespace engine
