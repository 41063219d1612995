/*
 * Checks shortest paths over an adjacency matrix, and the bit-mask boards whose open sides are
 * turned into such matrices. A board holds one mask per cell, indexed by column and then row: 1
 * opens the side toward row + 1, 2 toward column + 1, 4 toward row - 1 and 8 toward column - 1.
 * Fills and blocks close sides, CalculateEdgesMatrix joins cells along straight walks, and GetPath
 * searches the result.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "common/grid/BitwiseExtensions.h"
#include "common/grid/DijkstrasAlgorithm.h"
#include "tests/common/grid/GridTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using tovan::Array2D;
using tovan::PathResult;
using tovan::Point;
namespace BE = tovan::BitwiseExtensions;
using Path = std::optional<std::vector<int>>;
// The call's parentheses keep the commas of a braced list from splitting the arguments of
// EXPECT_EQ.
Path Vertices(std::vector<int> vertices) { return vertices; }

Array2D<int> Row(std::initializer_list<int> masks) {
  Array2D<int> diagram(static_cast<int>(masks.size()), 1);
  int col = 0;
  for (int mask : masks) diagram(col++, 0) = mask;
  return diagram;
}

TEST(Dijkstra, SampleGraphDistancesPathsAndPrintout) {
  testkit::LogCapture log;
  const PathResult result = tovan::DijkstrasAlgorithm::Example();
  EXPECT_EQ(result.shortestDistances, (std::vector<std::int64_t>{0, 4, 12, 19, 21, 11, 9, 8, 14}));
  // Each parent leads one step back toward the start, whose own parent is -1; vertex 4 goes back
  // over 5, 6 and 7 to 0.
  EXPECT_EQ(result.parents, (std::vector<int>{-1, 0, 1, 2, 5, 6, 7, 0, 2}));
  const std::vector<std::string> printed = log.Messages();
  ASSERT_EQ(printed.size(), 9u);
  EXPECT_EQ(printed[0], "Vertex\t Distance\tPath");
  EXPECT_EQ(printed[4], "0->4 (21): 0->7->6->5->4");
  EXPECT_EQ(printed[8], "0->8 (14): 0->1->2->8");

  // Drops the printout, so that only the lines GetPath logs are compared below; 9 and -1 are
  // logged too, though they have no path.
  log.Clear();
  EXPECT_EQ(result.GetPath(4), Vertices({0, 7, 6, 5, 4}));
  EXPECT_EQ(result.GetPath(0), Vertices({0}));
  EXPECT_EQ(result.GetPath(9), std::nullopt);
  EXPECT_EQ(result.GetPath(-1), std::nullopt);
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Path from 0 to 4", "Path from 0 to 0", "Path from 0 to 9",
                                                      "Path from 0 to -1"}));
}

TEST(Dijkstra, UnreachedVerticesKeepTheirMarks) {
  Array2D<int> graph(4, 4);
  graph(1, 2) = graph(2, 1) = 3;
  graph(2, 0) = -5;  // not an edge
  const PathResult result = tovan::DijkstrasAlgorithm::Dijkstra(graph, 1, false);
  EXPECT_EQ(result.shortestDistances, (std::vector<std::int64_t>{2147483647, 0, 3, 2147483647}));
  // An unreached vertex has parent 0 even though the start is 1, so a parent of 0 does not prove
  // an edge from 0. The distance 2147483647 is what tells.
  EXPECT_EQ(result.parents, (std::vector<int>{0, -1, 1, 0}));
  EXPECT_EQ(result.GetPath(3), Vertices({1}));
  EXPECT_EQ(result.GetPath(2), Vertices({1, 2}));
}

TEST(Dijkstra, LongEdgesAddUpWithoutOverflowAndARouteAsLongAsTheUnreachedMarkReachesNothing) {
  Array2D<int> graph(3, 3);
  graph(0, 1) = 2147483646;
  // The route 0, 1, 2 is 4294967293 long, more than a signed 32-bit sum can hold. It is not below
  // the mark, so vertex 2 stays unreached.
  graph(1, 2) = 2147483647;
  const PathResult result = tovan::DijkstrasAlgorithm::Dijkstra(graph, 0, false);
  EXPECT_EQ(result.shortestDistances, (std::vector<std::int64_t>{0, 2147483646, 2147483647}));
  EXPECT_EQ(result.parents, (std::vector<int>{-1, 0, 0}));
  graph(0, 1) = 2147483647;
  EXPECT_EQ(tovan::DijkstrasAlgorithm::Dijkstra(graph, 0, false).parents, (std::vector<int>{-1, 0, 0}));
}

// GetPath gives a path only up to 1073741823; a farther vertex gives the start alone, as an unreached one does.
struct CutOffCase {
  int length;
  Path path;
};

class DijkstraCutOff : public ::testing::TestWithParam<CutOffCase> {};

TEST_P(DijkstraCutOff, AVertexFartherThanTheCutOffGivesTheStartAlone) {
  Array2D<int> graph(3, 3);
  graph(0, 1) = 1;
  graph(1, 2) = GetParam().length;
  EXPECT_EQ(tovan::DijkstrasAlgorithm::Dijkstra(graph, 0, false).GetPath(2), GetParam().path);
}

// The first edge adds 1 to each length: 1073741823 still gives a path, 1073741824 is just past the
// cut-off, 2147483646 is reached but cut off, and 2147483647 equals the unreached mark.
INSTANTIATE_TEST_SUITE_P(Lengths, DijkstraCutOff,
                         ::testing::Values(CutOffCase{1073741822, Vertices({0, 1, 2})},
                                           CutOffCase{1073741823, Vertices({0})}, CutOffCase{2147483645, Vertices({0})},
                                           CutOffCase{2147483646, Vertices({0})}));

TEST(Dijkstra, AnEqualRouteKeepsTheParentFoundFirst) {
  // 0 reaches 3 through 1 and, as short, through 2; and 5 through 4 at 1 + 3 and straight at 4.
  Array2D<int> graph(6, 6);
  graph(0, 1) = graph(0, 2) = graph(1, 3) = graph(2, 3) = 1;
  graph(0, 4) = 1;
  graph(4, 5) = 3;
  graph(0, 5) = 4;
  const PathResult result = tovan::DijkstrasAlgorithm::Dijkstra(graph, 0, false);
  // Vertices 1 and 2 both lie at distance 1 and both offer a route of 2. A parent is replaced only
  // by a strictly shorter route.
  EXPECT_EQ(result.parents[3], 1);
  EXPECT_EQ(result.parents[5], 0) << "the straight edge was found first";
  EXPECT_EQ(result.shortestDistances[5], 4);
}

TEST(Dijkstra, RefusesAMatrixThatIsNotSquareOrAStartOutsideIt) {
  testkit::LogCapture log;
  EXPECT_TRUE(tovan::DijkstrasAlgorithm::Dijkstra(Array2D<int>(3, 2), 0, false).shortestDistances.empty());
  const PathResult outside = tovan::DijkstrasAlgorithm::Dijkstra(Array2D<int>(3, 3), 3, false);
  EXPECT_EQ(outside.GetPath(0), std::nullopt);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(BitwiseExtensions, StartDiagramOpensEverySideInsideTheMap) {
  const Array2D<int> diagram = BE::GetStartBlockDiagram(3, 2);
  EXPECT_EQ(diagram(0, 0), 3);
  EXPECT_EQ(diagram(2, 1), 12);
  EXPECT_EQ(diagram(1, 0), 11);
  EXPECT_EQ(diagram(1, 1), 14);
  EXPECT_EQ(diagram(0, 1), 6);
  EXPECT_EQ(diagram(2, 0), 9);
}

TEST(BitwiseExtensions, BlockingByDirectionsAndByFill) {
  Array2D<int> diagram(3, 2);
  Array2D<int> blocks(3, 2);
  blocks(1, 0) = 2 | 1;
  BE::PopulateDiagramBlockDirection(diagram, blocks);
  // The open mask 11 loses 2 and 1, which leaves 8. The neighbour is not closed in return: (0, 0)
  // keeps its 2.
  EXPECT_EQ(diagram(1, 0), 8);
  EXPECT_EQ(diagram(0, 0), 3);

  Array2D<int> filled = BE::GetStartBlockDiagram(3, 2);
  Array2D<bool> fill(3, 2);
  fill(1, 0) = true;
  BE::PopulateDiagramBlockFill(filled, fill);
  EXPECT_EQ(filled(1, 0), 0);
  EXPECT_EQ(filled(0, 0), 1);   // lost its side toward column + 1
  EXPECT_EQ(filled(2, 0), 1);   // lost its side toward column - 1
  EXPECT_EQ(filled(1, 1), 10);  // lost its side toward row - 1
  EXPECT_EQ(filled(0, 1), 6);

  // The copy form keeps the input and reopens the root except toward filled neighbours.
  const Array2D<int> start = BE::GetStartBlockDiagram(3, 2);
  const std::vector<Point> cells{{1, 0}, {1, 1}, {2, 1}};
  const Array2D<int> rooted = BE::PopulateDiagramBlockFill(start, cells, Point(1, 1));
  EXPECT_EQ(start, BE::GetStartBlockDiagram(3, 2));
  // The root reopens to 14, then closes 4 toward filled (1, 0) and 2 toward filled (2, 1), leaving
  // 8. Its neighbour (0, 1) still loses the side toward the root and drops from 6 to 4.
  EXPECT_EQ(rooted(1, 1), 14 & ~4 & ~2);
  EXPECT_EQ(rooted(1, 0), 0);
  EXPECT_EQ(rooted(0, 1), 4);
  EXPECT_EQ(rooted(2, 0), 0);

  testkit::LogCapture log;
  const Array2D<int> offMap = BE::PopulateDiagramBlockFill(start, std::vector<Point>{{5, 5}}, Point(0, 0));
  EXPECT_EQ(offMap, start);
  EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"5/5 out of array"});
}

TEST(BitwiseExtensions, BlockDiagramMirrorsBlockedSidesOntoNeighbours) {
  Array2D<bool> fill(2, 1);
  fill(0, 0) = true;
  const Array2D<int> oneWay = BE::GetBlockDiagram(fill, 2);
  EXPECT_EQ(oneWay(0, 0), 2);
  EXPECT_EQ(oneWay(1, 0), 8);
  const Array2D<int> twoWay = BE::GetBlockDiagram(fill);
  EXPECT_EQ(twoWay(0, 0), 15);
  EXPECT_EQ(twoWay(1, 0), 8);

  // A filled cell passes on what its neighbours set on it too.
  Array2D<bool> both(3, 1);
  both(0, 0) = both(1, 0) = true;
  const Array2D<int> chained = BE::GetBlockDiagram(both, 2);
  // Its own 2 and the 8 mirrored from (0, 0) make 10. That 8 mirrors back as a 2 which (0, 0)
  // already has, so nothing changes there.
  EXPECT_EQ(chained(1, 0), 10);
  EXPECT_EQ(chained(0, 0), 2 | 2);
  EXPECT_EQ(chained(2, 0), 8);
}

TEST(BitwiseExtensions, StraightWalksBecomeEdges) {
  // From 0 the walk stops at 1, whose mask lacks 2; from 2 it passes 1 and reaches 0. The matrix
  // marks both directions of a pair, while CalculateEdges below lists {2, 0} without {0, 2}.
  const Array2D<bool> open = BE::CalculateEdgesMatrix(Row({2, 8, 8}));
  EXPECT_TRUE(open(0, 1) && open(1, 0));
  EXPECT_TRUE(open(1, 2) && open(2, 1));
  EXPECT_TRUE(open(0, 2) && open(2, 0));
  EXPECT_FALSE(open(0, 0));

  const Array2D<bool> closed = BE::CalculateEdgesMatrix(Row({2, 0, 8}));
  EXPECT_TRUE(closed(0, 1) && closed(1, 2));
  EXPECT_FALSE(closed(0, 2) || closed(2, 0));

  EXPECT_EQ(BE::CalculateEdges(Row({2, 8, 8})), (std::vector<engine::Vector2Int>{{0, 1}, {1, 0}, {2, 1}, {2, 0}}));

  // A 2 x 2 board, vertex col + row * 2: a vertical walk pairs across rows.
  const std::vector<engine::Vector2Int> square = BE::CalculateEdges(BE::GetStartBlockDiagram(2, 2));
  // Starts run column outer and row inner, 0, 2, 1, 3, and each lists its walk along the row
  // first.
  EXPECT_EQ(square, (std::vector<engine::Vector2Int>{{0, 1}, {0, 2}, {2, 3}, {2, 0}, {1, 0}, {1, 3}, {3, 2}, {3, 1}}));
}

TEST(BitwiseExtensions, PathOverTheEdgeMatrix) {
  // 3 x 2 board with the middle of the bottom row filled: from vertex 0 to vertex 2 the path goes over the top.
  Array2D<int> diagram = BE::GetStartBlockDiagram(3, 2);
  Array2D<bool> fill(3, 2);
  fill(1, 0) = true;
  BE::PopulateDiagramBlockFill(diagram, fill);
  testkit::LogCapture log;
  // Vertices are col + row * 3. The walk from 3 to 5 is one edge passing over 4, so 4 is absent
  // from the path.
  EXPECT_EQ(BE::GetPath(BE::CalculateEdgesMatrix(diagram), 0, 2), Vertices({0, 3, 5, 2}));
}

}  // namespace
