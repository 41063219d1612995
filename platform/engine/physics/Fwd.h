// Fwd: forward declarations of the physics types.
#pragma once

namespace engine {

struct Bounds;
struct LayerMask;
struct Ray;
struct RaycastHit;
class BoxCollider;
class Collider;
class Physics;
class Rigidbody;
class SphereCollider;
enum class ForceMode;

}  // namespace engine
