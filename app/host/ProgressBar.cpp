// ProgressBar: a bar of '#' and '-' cells with the counts beside it.
#include "app/host/ProgressBar.h"

#include <algorithm>

namespace tovan::host {

std::string ProgressBar(int done, int total, int won, int cells) {
  total = std::max(total, 0);
  done = std::clamp(done, 0, total);
  won = std::clamp(won, 0, done);
  cells = std::max(cells, 1);
  const int filled = total > 0 ? static_cast<int>(static_cast<long long>(done) * cells / total) : cells;
  std::string bar = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                    std::string(static_cast<std::size_t>(cells - filled), '-') + "] ";
  bar += std::to_string(done) + "/" + std::to_string(total) + " levels, " + std::to_string(won) + " won, " +
         std::to_string(done - won) + " lost";
  return bar;
}

}  // namespace tovan::host
