// FuzzTarget: the libFuzzer entry of one loader, chosen when the program is built (TOVAN_FUZZ_TARGET).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzLoaders.h"

namespace {

const tovan::fuzz::Target& Chosen() {
  static const tovan::fuzz::Target* target = tovan::fuzz::FindTarget(TOVAN_FUZZ_TARGET);
  if (!target) std::abort();
  return *target;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tovan::fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Chosen().load(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
