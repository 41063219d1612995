/*
 * Finds shortest paths from one vertex by repeatedly settling the nearest open vertex and relaxing
 * its edges over a dense matrix. The search fills distances and parents in a result object, whose
 * methods later rebuild routes by following parents back to the start. Distances must be consulted
 * before parents, because a vertex never reached still holds a parent of 0.
 */
#include "common/grid/DijkstrasAlgorithm.h"

#include <algorithm>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Collects the chain from the vertex back to the start, then reverses it. The start's NO_PARENT
// ends the loop after the start itself was added. The first vertex must be a valid index, since it
// is used without a check.
std::vector<int> PathResult::PathTo(int vertex) const {
  std::vector<int> path;
  // A vertex that is its own parent ends the chain; the bound guards against a damaged parent list.
  while (vertex != DijkstrasAlgorithm::NO_PARENT && path.size() <= parents.size()) {
    const int parent = parents[static_cast<std::size_t>(vertex)];
    if (parent == vertex) break;
    path.push_back(vertex);
    if (parent < DijkstrasAlgorithm::NO_PARENT || parent >= static_cast<int>(parents.size())) break;
    vertex = parent;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

std::optional<std::vector<int>> PathResult::GetPath(int to, bool) const {
  engine::Debug::Log(engine::Format("Path from {0} to {1}", startVertex, to));
  // Also covers the empty result of a rejected search, where no index is valid.
  if (to < 0 || to >= static_cast<int>(shortestDistances.size())) return std::nullopt;
  // Unreached is above Farthest, so one test handles both cases. Asking for the start itself gives
  // the same single vertex, so the returned path alone does not tell the two apart.
  if (shortestDistances[static_cast<std::size_t>(to)] > Farthest) return std::vector<int>{startVertex};
  return PathTo(to);
}

void PathResult::PrintSolution() const {
  engine::Debug::Log("Vertex\t Distance\tPath");
  for (int vertex = 0; vertex < static_cast<int>(shortestDistances.size()); ++vertex) {
    if (vertex == startVertex) continue;
    std::string line =
        engine::Format("{0}->{1} ({2}): ", startVertex, vertex, shortestDistances[static_cast<std::size_t>(vertex)]);
    const std::vector<int> path = PathTo(vertex);
    for (std::size_t i = 0; i < path.size(); ++i) line += (i > 0 ? "->" : "") + std::to_string(path[i]);
    engine::Debug::Log(line);
  }
}

namespace DijkstrasAlgorithm {

PathResult Dijkstra(const Array2D<int>& adjacencyMatrix, int startVertex, bool logPath) {
  PathResult result;
  result.startVertex = startVertex;
  const int n = adjacencyMatrix.cols();
  if (adjacencyMatrix.rows() != n || startVertex < 0 || startVertex >= n) {
    engine::Debug::LogError(
        engine::Format("Dijkstra needs a square matrix and a start inside it, got {0} x {1} from {2}", n,
                       adjacencyMatrix.rows(), startVertex));
    return result;
  }
  const auto count = static_cast<std::size_t>(n);
  result.shortestDistances.assign(count, PathResult::Unreached);
  // A placeholder until an edge reaches the vertex.
  result.parents.assign(count, 0);
  std::vector<bool> visited(count, false);
  result.shortestDistances[static_cast<std::size_t>(startVertex)] = 0;
  result.parents[static_cast<std::size_t>(startVertex)] = NO_PARENT;

  // One pass fewer than there are vertices is enough: the last one left has no unsettled vertex to
  // improve.
  for (int pass = 1; pass < n; ++pass) {
    // The nearest unvisited vertex below the unreached mark; the lowest-numbered one on a tie.
    int nearest = -1;
    for (int v = 0; v < n; ++v) {
      const auto i = static_cast<std::size_t>(v);
      if (visited[i] || result.shortestDistances[i] >= PathResult::Unreached) continue;
      if (nearest < 0 || result.shortestDistances[i] < result.shortestDistances[static_cast<std::size_t>(nearest)]) {
        nearest = v;
      }
    }
    // No reachable vertex is left open, so the remaining passes find nothing either.
    if (nearest < 0) continue;
    const auto u = static_cast<std::size_t>(nearest);
    visited[u] = true;
    for (int v = 0; v < n; ++v) {
      const int weight = adjacencyMatrix(nearest, v);
      // Skipping zero and negative entries leaves positive lengths only, which is what makes a
      // settled distance final.
      if (weight <= 0) continue;
      const auto i = static_cast<std::size_t>(v);
      // Strictly shorter only: an equal route keeps the parent found first, and a route as long as the unreached
      // mark reaches nothing.
      const std::int64_t through = result.shortestDistances[u] + weight;
      // In the sample graph, vertex 8 is first reached through 7 at 8 + 7 = 15. The route through
      // 6 also gives 15 and is ignored, then vertex 2 lowers it to 12 + 2 = 14.
      if (through < result.shortestDistances[i]) {
        result.parents[i] = nearest;
        result.shortestDistances[i] = through;
      }
    }
  }
  if (logPath) result.PrintSolution();
  return result;
}

PathResult Example() {
  struct Edge {
    int a;
    int b;
    int length;
  };
  static constexpr Edge kEdges[] = {{0, 1, 4}, {0, 7, 8},  {1, 2, 8},  {1, 7, 11}, {2, 3, 7}, {2, 5, 4}, {2, 8, 2},
                                    {3, 4, 9}, {3, 5, 14}, {4, 5, 10}, {5, 6, 2},  {6, 7, 1}, {6, 8, 6}, {7, 8, 7}};
  Array2D<int> graph(9, 9);
  // The search reads entries as [from, to], so each edge is stored both ways to make the graph
  // undirected.
  for (const Edge& edge : kEdges) {
    graph(edge.a, edge.b) = edge.length;
    graph(edge.b, edge.a) = edge.length;
  }
  return Dijkstra(graph, 0, true);
}

}  // namespace DijkstrasAlgorithm

}  // namespace tovan
