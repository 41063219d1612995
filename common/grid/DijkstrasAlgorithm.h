// DijkstrasAlgorithm: shortest paths over a dense adjacency matrix, and PathResult, the distances and parents found.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/maps/Array2D.h"

namespace tovan {

/// Distances are summed in 64 bits, so long edges cannot overflow; a route of Unreached or more reaches nothing.
class PathResult {
 public:
  /// The distance of a vertex the search never reached.
  static constexpr std::int64_t Unreached = 2147483647;
  /// The farthest distance GetPath gives a path for (below 2^30).
  static constexpr std::int64_t Farthest = 1073741823;

  int startVertex = 0;
  /// Distance of each vertex from the start; Unreached when never reached.
  std::vector<std::int64_t> shortestDistances;
  /// The vertex before each one on its shortest path; NO_PARENT for the start, 0 for vertices never reached.
  std::vector<int> parents;

  /// Logs "Path from {start} to {to}". The vertices from the start to `to`; only the start when `to` is farther than
  /// Farthest or was never reached; none when `to` is not a vertex. `unused` has no effect.
  std::optional<std::vector<int>> GetPath(int to, bool unused = false) const;
  /// Logs the header "Vertex\t Distance\tPath", then "start->v (distance): path" for every other vertex v.
  void PrintSolution() const;

 private:
  std::vector<int> PathTo(int vertex) const;
};

namespace DijkstrasAlgorithm {

inline constexpr int NO_PARENT = -1;

/// Shortest paths from `startVertex` over a square matrix [from, to]; an entry above 0 is an edge of that length.
/// With `logPath` the solution is printed. A matrix that is not square, or a start outside it, logs an error and
/// gives a result without vertices.
PathResult Dijkstra(const Array2D<int>& adjacencyMatrix, int startVertex, bool logPath);
/// Dijkstra over the built-in nine-vertex sample graph from vertex 0, with logging.
PathResult Example();

}  // namespace DijkstrasAlgorithm

}  // namespace tovan
