/*
 * Joins a count and noun, adding "s" for every count except 1.
 */
#include "app/host/Plural.h"

namespace tovan::host {

std::string Plural(long long count, std::string_view noun) {
  std::string text = std::to_string(count);
  text += ' ';
  text += noun;
  if (count != 1) text += 's';
  return text;
}

}  // namespace tovan::host
