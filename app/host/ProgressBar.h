// ProgressBar: the line a level range's progress is drawn on at the bottom of a terminal, under the level lines.
#pragma once

#include <string>

namespace tovan::host {

/// Cells of the bar between its brackets.
inline constexpr int kProgressBarCells = 30;
/// Carriage return and erase to the end of the line: takes the bar off before a line is printed in its place.
inline constexpr const char* kEraseLine = "\r\033[K";

/// "[##########--------------------] 10/30 levels, 9 won, 1 lost": `done` of `total` levels played, the filled
/// cells rounded down so that the bar is full only once every level is played. `done` is held within 0..total and `won`
/// within 0..done.
std::string ProgressBar(int done, int total, int won, int cells = kProgressBarCells);

}  // namespace tovan::host
