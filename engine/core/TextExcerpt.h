#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from outside the program (a value, key or name from a file) as it may appear in a log
// or error line. A hand-edited file can hold a megabyte in one token; the line quotes only its
// start, cut between characters and marked with "...". Control characters and bytes that do
// not form a UTF-8 character show as '?', so the quote stays on its line and readable.
inline constexpr size_t kExcerptLength = 40;

std::string Excerpt(std::string_view text, size_t length = kExcerptLength);

// The excerpt in double quotes.
std::string Quoted(std::string_view text);

}  // namespace engine
