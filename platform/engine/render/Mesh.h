// Mesh: vertex data the system builds and the host may draw: positions, texture coordinates, tangents, triangles
// and normals; and MeshFilter, the component that holds an object's mesh.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Vector4> tangents;
  /// Three vertex indices per triangle, clockwise seen from the front (left-handed).
  std::vector<int> triangles;
  std::vector<Vector3> normals;

  /// Each vertex's normal: the normalised sum of the faces' normals it belongs to (zero for a degenerate face).
  /// A triangle naming a vertex outside the list is skipped.
  void RecalculateNormals();
};

class MeshFilter : public Component {
 public:
  TOVAN_TYPE(MeshFilter, Component)

  std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
