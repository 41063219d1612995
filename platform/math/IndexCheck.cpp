// IndexCheck: builds the out-of-range message out of line, so the headers stay free of <stdexcept>.
#include "platform/math/IndexCheck.h"

#include <stdexcept>
#include <string>

namespace engine::detail {

void ThrowIndexOutOfRange(const char* typeName, int index, int size) {
  throw std::out_of_range(std::string(typeName) + " index " + std::to_string(index) + " is outside 0.." +
                          std::to_string(size - 1));
}

}  // namespace engine::detail
