// TweenParameterScript and TweenParameterScript2: starting the mover.
#include "animation/params/TweenParameterScript.h"

#include "animation/params/BackAndForth.h"
#include "platform/engine/Transform.h"

namespace tovan {

namespace {

// SetDefault of TweenParameterScript passes y as 0 and relies on this fallback to get
// defaultSpeed.
float SpeedOf(const Point3Float& para, float defaultSpeed) { return para.y > 0.0f ? para.y : defaultSpeed; }

}  // namespace

void TweenParameterScript::SetParam(const Point3Float& para) {
  const BackAndForth::Start start = BackAndForth::StartFor(type, TweenType::FromCurrentToPos2ThenPos1, pos1, pos2);
  StartCoroutine(BackAndForth::Run(transform(), start, para.x, SpeedOf(para, defaultSpeed)));
}

// With both ends equal the mover has no distance to cover, so one end must be changed before there
// is any motion.
void TweenParameterScript::LoadPos() { pos1 = pos2 = transform()->localPosition(); }

void TweenParameterScript2::SetParam(const Point3Float& para) {
  // This matters for the two current-position types, which set off from wherever the object
  // stands. For the other two, Run places the object at pos1 or pos2 before its delay and so
  // overrides startPos.
  if (resetStartPos) transform()->SetLocalPosition(startPos);
  const BackAndForth::Start start = BackAndForth::StartFor(type, TweenType::FromCurrentToPos1ThenPos2, pos1, pos2);
  StartCoroutine(BackAndForth::Run(transform(), start, para.x, SpeedOf(para, defaultSpeed)));
}

void TweenParameterScript2::LoadPos() { pos1 = pos2 = startPos = transform()->localPosition(); }

}  // namespace tovan
