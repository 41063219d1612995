// TypeName: demangling through the C++ ABI.
#include "platform/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {
namespace {

// The ABI call returns a buffer from malloc, so the unique_ptr releases it with free rather than
// delete. A name that cannot be demangled comes back in its mangled form.
std::string Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// Splits at "::" outside template brackets only.
std::string JoinWithDots(const std::string& name) {
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    // Template arguments keep their colons: "A::B<C::D>" becomes "A.B<C::D>". The extra increment
    // skips the second colon of the pair.
    if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace

std::string FullTypeName(const std::type_info& info) { return JoinWithDots(Demangle(info.name())); }

std::string ShortTypeName(const std::type_info& info) {
  std::string full = FullTypeName(info);
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    // The last dot at depth zero wins, so "A.B<C::D>" yields "B<C::D>"; with no such dot, start
    // stays 0 and the whole name is returned.
    if (depth == 0 && full[i] == '.') start = i + 1;
  }
  return full.substr(start);
}

}  // namespace engine
