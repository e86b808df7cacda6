#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>

namespace fuzz {

// Whatever the input, a refusal says why in a line a person can read: never empty, and quoting
// the input only in excerpts. An object path of a deep template is the longest honest line.
inline void CheckErrorLine(const std::string& error) {
  constexpr size_t kLongestLine = 4096;
  if (error.empty() || error.size() > kLongestLine) std::abort();
}

}  // namespace fuzz
