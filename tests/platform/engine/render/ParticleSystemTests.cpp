// Particle systems: bursts and rates over a cycle, the play state to the last particle, stop, children, activation;
// the particles' start from the shape, their flight, their size and colour over life, and their store.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/math/Vector3.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Plays, stops and steps particle systems and counts or inspects the particles they hold. Every
// system comes from one helper with the same settings: a burst of 5, then 10 particles a second,
// each living 1 s, over a cycle of 2 s. A frame is 1/64 s, so 64 frames are one lifetime, and the
// expected counts follow from that. Particles can also be emitted directly, without playing, which
// the tests on limits, flight, seeds and colours use.
class Particles : public testkit::EngineFixture {
 protected:
  // The scope lives until the return, so all the settings are made inside it, and a system made
  // here is not playing after its first frame. Tests change only what they need; a parent makes
  // the new system a child of another.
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
  // The burst comes with the call to Play itself, before any frame has run.
  EXPECT_EQ(system->particleCount(), 5);
  // Half a second at 10 a second adds 5 to the burst's 5.
  RunFrames(32);
  EXPECT_EQ(system->particleCount(), 10);
  RunFrames(32);
  EXPECT_EQ(system->particleCount(), 10) << "the burst has lived its second";
  RunFrames(64);
  EXPECT_FALSE(system->isEmitting()) << "the cycle of 2 s is over";
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 10);
  // The last particle is emitted as the cycle ends at 2 s and dies at 3 s. After 128 + 63 = 191
  // frames it is the only one left, and frame 192 removes it and ends the play state.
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
  // 16 frames are 0.25 s, worth 2.5 particles; only whole ones are emitted, so 5 + 2 = 7. A second
  // burst from the repeated Play would show as 12.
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
  // The burst does not depend on the clock, so 5 appear even at time scale 0; then they neither
  // age nor get company.
  system->Play();
  RunFrames(64);
  EXPECT_EQ(system->particleCount(), 5) << "scaled time stands still";
  // The frames already spent standing still are not caught up: 32 more add 5 particles, and the
  // burst is still alive.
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
  // Only 2 of these 6 fit under the limit of 8; the rest are dropped.
  system->Emit(6);
  EXPECT_EQ(system->particleCount(), 8);
  // With emission disabled even a direct Emit adds nothing. The Clear comes first so that the
  // count of 0 proves it.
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
  // The argument says whether children are included: the child plays on here, and so is still
  // playing when the parent's object is deactivated.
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
  // Activation starts only a system whose own playOnAwake is set; the parent's start is not passed
  // on to the child.
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(Particles, ParticlesLeaveTheirShapeOutwardsAndFlyAtTheirSpeed) {
  ParticleSystem* flat = System();
  flat->shape.shapeType = ParticleSystemShapeType::Circle;
  flat->shape.radius = 0.5f;
  flat->main.startSpeed = {1.0f, 3.0f};
  flat->Emit(12);
  std::set<float> speeds;
  for (const ParticleSystem::Particle& p : flat->particles()) {
    EXPECT_LE(p.position.magnitude(), 0.5f + 1e-5f);
    EXPECT_FLOAT_EQ(p.position.y, 0.0f) << "a circle lies flat on the board";
    EXPECT_FLOAT_EQ(p.velocity.y, 0.0f);
    const float speed = p.velocity.magnitude();
    EXPECT_GE(speed, 1.0f);
    EXPECT_LE(speed, 3.0f);
    speeds.insert(speed);
    // Close to the centre a position gives no reliable direction, so such particles are left out.
    if (p.position.magnitude() > 1e-3f) {
      EXPECT_GT(Vector3::Dot(p.position.normalized(), p.velocity.normalized()), 0.999f) << "outwards from the centre";
    }
  }
  EXPECT_GT(speeds.size(), 6u) << "each particle draws its own speed";

  // A copy is needed because the frames below change the system's own particles. After 0.5 s none
  // has died, so the indices still match.
  const std::vector<ParticleSystem::Particle> start(flat->particles().begin(), flat->particles().end());
  RunFrames(32);
  for (std::size_t i = 0; i < start.size(); ++i) {
    const Vector3 expected = start[i].position + start[i].velocity * 0.5f;
    EXPECT_NEAR(Vector3::Distance(flat->particles()[i].position, expected), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(flat->particles()[i].age, 0.5f);
  }

  ParticleSystem* ball = System();
  ball->Emit(12);
  float highest = 0.0f;
  for (const ParticleSystem::Particle& p : ball->particles()) {
    EXPECT_LE(p.position.magnitude(), 1.0f + 1e-5f);
    highest = std::max(highest, std::abs(p.velocity.y));
  }
  EXPECT_GT(highest, 0.5f) << "a sphere's particles leave in every direction";
}

TEST_F(Particles, TheSameSeedEmitsTheSameParticlesAndAnotherSeedOthers) {
  // Each call uses a new system and sets the seed before emitting, so the random draws start from
  // the seed and not from where an earlier system left off.
  const auto emitted = [this](std::uint32_t seed) {
    ParticleSystem* system = System();
    system->randomSeed = seed;
    system->main.startSize = {0.2f, 0.8f};
    system->Emit(5);
    return std::vector<ParticleSystem::Particle>(system->particles().begin(), system->particles().end());
  };
  const std::vector<ParticleSystem::Particle> first = emitted(7), again = emitted(7), other = emitted(8);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, again[i].position);
    EXPECT_EQ(first[i].velocity, again[i].velocity);
    EXPECT_FLOAT_EQ(first[i].startSize, again[i].startSize);
    EXPECT_NE(first[i].velocity, other[i].velocity);
  }
}

TEST_F(Particles, SizeAndColourFollowTheParticlesLife) {
  ParticleSystem* system = System();
  system->main.startSize = 2.0f;
  system->main.startColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
  system->sizeOverLifetime.enabled = true;
  // The end size is a share of the start size: at 0.25 s the factor is 1 - 0.5 * 0.25 = 0.875,
  // giving 1.75.
  system->sizeOverLifetime.endSize = 0.5f;
  system->colorOverLifetime.enabled = true;
  system->colorOverLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  // The colour holds for the first half of the life, then fades: at 0.75 s it is halfway to alpha
  // 0, so 0.5. The end colour multiplies the start colour, which is why green stays 0.5 under a
  // white end.
  system->colorOverLifetime.holdShare = 0.5f;
  system->Emit(1);
  // The start colour is the one at emission: a later change colours the particles emitted after it.
  system->main.startColor = Color::blue();
  struct Moment {
    int frames;
    float size;
    float alpha;
  };
  // Frames of 1/64 s into a life of 1 s.
  for (const Moment m : {Moment{0, 2.0f, 1.0f}, Moment{16, 1.75f, 1.0f}, Moment{16, 1.5f, 1.0f},
                         Moment{16, 1.25f, 0.5f}, Moment{8, 1.125f, 0.25f}}) {
    // The frame counts add up from one moment to the next, to 56 in all, so the particle is still
    // alive at the last check.
    RunFrames(m.frames);
    const ParticleSystem::Particle& p = system->particles().front();
    EXPECT_NEAR(system->SizeOf(p), m.size, 1e-4f) << "at " << p.age << " s";
    const Color color = system->ColorOf(p);
    EXPECT_NEAR(color.a, m.alpha, 1e-4f) << "at " << p.age << " s";
    EXPECT_FLOAT_EQ(color.g, 0.5f);
  }
}

TEST_F(Particles, TheStoreIsSizedOnceSoThatPlayingFramesDoNotMoveIt) {
  ParticleSystem* system = System();
  system->main.maxParticles = 30;
  system->main.loop = true;
  system->emission.rateOverTime = 40.0f;
  // Must follow the setting of maxParticles and come before the address is taken, since growing
  // the store later could move it.
  system->ReserveParticles();
  system->Play();
  const ParticleSystem::Particle* store = system->particles().data();
  int most = 0;
  // At 40 a second plus the burst, a 1 s life would call for more than 30 particles, so the limit
  // is reached well within these 200 frames.
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    most = std::max(most, system->particleCount());
    EXPECT_EQ(system->particles().data(), store) << "frame " << frame;
  }
  EXPECT_EQ(most, 30) << "the store filled up to its limit";
}

}  // namespace
}  // namespace engine
