#include "animation/animators/RxBezierMoveTest.h"

#include "animation/animators/RxBezierMove.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Gizmos.h"
#include "platform/math/Color.h"

namespace tovan {

RxBezierMove* RxBezierMoveTest::Move() const { return GetComponent<RxBezierMove>(); }

void RxBezierMoveTest::TargetPosition() {
  if (RxBezierMove* fly = Move()) transform()->SetLocalPosition(fly->TargetPos());
}

void RxBezierMoveTest::Init() {
  RxBezierMove* fly = Move();
  if (!fly) return;
  fly->Init();
  transform()->SetLocalPosition(fly->localAppear.localPoint);
}

void RxBezierMoveTest::NextAnchor() {
  RxBezierMove* fly = Move();
  if (!fly || fly->listPoints.empty()) return;
  fly->listPoints[0].nextAnchor = transform()->localPosition() - fly->localAppear.localPoint;
  Init();
}

void RxBezierMoveTest::NextPreAnchor() {
  RxBezierMove* fly = Move();
  if (!fly || fly->listPoints.size() < 2) return;
  const engine::Transform* target = fly->TargetTransform();
  const engine::Vector3 marker =
      target ? target->InverseTransformPoint(transform()->position()) : transform()->position();
  fly->listPoints[1].preAnchor = marker - fly->listPoints.back().point;
  Init();
}

void RxBezierMoveTest::ResetPreAnchor() {
  RxBezierMove* fly = Move();
  if (!fly || fly->listPoints.size() < 2) return;
  fly->listPoints[1].preAnchor = engine::Vector3::zero();
  Init();
}

void RxBezierMoveTest::SetLocalPoint() {
  RxBezierMove* fly = Move();
  if (!fly) return;
  fly->localAppear.localPoint = transform()->localPosition();
  Init();
}

void RxBezierMoveTest::SetScale() {
  if (RxBezierMove* fly = Move()) fly->SetCurrentScale();
}

void RxBezierMoveTest::Update() {
  RxBezierMove* fly = Move();
  _move = move && fly && fly->Initialized();
  if (_move) fly->SetAtT(progress);
}

void RxBezierMoveTest::DrawGizmos() {
  RxBezierMove* fly = Move();
  if (!fly || !fly->Initialized()) return;
  const engine::Transform* parent = fly->transform()->parent();
  auto world = [parent](engine::Vector3 local) { return parent ? parent->TransformPoint(local) : local; };
  _gizmoPoints = fly->GetGizmoVerticeLines();
  for (std::size_t i = 0; i < _gizmoPoints.size(); ++i) {
    engine::Gizmos::SetColor(i == 0 ? engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f) : engine::Color(1, 0, 0, 1));
    engine::Gizmos::DrawLine(world(_gizmoPoints[i].first), world(_gizmoPoints[i].second));
  }
  engine::Gizmos::SetColor(engine::Color(0, 1, 0, 1));
  for (int i = 0; i < 100; ++i)
    engine::Gizmos::DrawLine(world(fly->GetPosAtT(static_cast<float>(i) / 100.0f)),
                             world(fly->GetPosAtT(static_cast<float>(i + 1) / 100.0f)));
}

}  // namespace tovan
