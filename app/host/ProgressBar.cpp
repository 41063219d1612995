// ProgressBar: a bar of '#' and '-' cells with the counts beside it.
#include "app/host/ProgressBar.h"

#include <algorithm>

namespace tovan::host {

std::string ProgressBar(int done, int total, int won, int cells) {
  // The order matters: total bounds done and done bounds won, so each limit must be settled before
  // the next clamp uses it.
  total = std::max(total, 0);
  done = std::clamp(done, 0, total);
  won = std::clamp(won, 0, done);
  cells = std::max(cells, 1);
  // Multiplying in long long avoids int overflow, and dividing last rounds down: 199 of 200 over
  // 30 cells gives 5970 / 200 = 29. A total of zero shows a full bar.
  const int filled = total > 0 ? static_cast<int>(static_cast<long long>(done) * cells / total) : cells;
  std::string bar;
  bar.reserve(static_cast<std::size_t>(cells) + 48);
  bar += '[';
  bar.append(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(cells - filled), '-');
  bar += "] ";
  for (const std::string& part :
       {std::to_string(done), std::string("/"), std::to_string(total), std::string(" levels, "), std::to_string(won),
        std::string(" won, "), std::to_string(done - won), std::string(" lost")})
    bar += part;
  return bar;
}

}  // namespace tovan::host
