// EffectLook: the particles of the puzzle's pooled effects: sparks and stars for a crash, a puff for a bump,
// coins for a vehicle that leaves, a face over a vehicle that cannot.
#pragma once

#include "game/puzzle/EffectEnum.h"
#include "platform/engine/GameObject.h"

namespace Mobrix::EffectLook {

/// Adds the particle systems of `effect` under `root`, each playing when the effect is rented (its object shown)
/// and living no longer than the effect's own second; an effect without particles gets none. Their stores are
/// sized here, so that the copies a level's start warms play in steady frames without allocating.
void Dress(engine::GameObject& root, EffectEnum effect);

}  // namespace Mobrix::EffectLook
