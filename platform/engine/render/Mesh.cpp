// Mesh: the normals.
#include "platform/engine/render/Mesh.h"

#include <cstddef>

namespace engine {

void Mesh::RecalculateNormals() {
  // Sizes the list and zeroes it, so a second call does not add to the sums of the first.
  normals.assign(vertices.size(), Vector3::zero());
  const std::size_t count = vertices.size();
  // Stops before an incomplete last triangle: with 7 indices only t = 0 and t = 3 run.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    auto inside = [count](int index) { return index >= 0 && static_cast<std::size_t>(index) < count; };
    if (!inside(a) || !inside(b) || !inside(c)) continue;
    const std::size_t ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b),
                      ic = static_cast<std::size_t>(c);
    // Left-handed: clockwise faces seen from the front have their normal toward the viewer.
    const Vector3 face = Vector3::Cross(vertices[ib] - vertices[ia], vertices[ic] - vertices[ia]);
    // The cross product is added unnormalised. Its length is twice the triangle's area, so larger
    // faces weigh more in a shared vertex's normal.
    normals[ia] = normals[ia] + face;
    normals[ib] = normals[ib] + face;
    normals[ic] = normals[ic] + face;
  }
  for (Vector3& normal : normals) normal = normal.normalized();
}

}  // namespace engine
