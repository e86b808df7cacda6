#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// The one way JSON from outside the program (save files, settings, templates, data assets and
// the other JSON assets) becomes a document, so that a hand-edited or damaged file meets the
// same limits wherever it is read.
class JsonText {
 public:
  // Far deeper than any file we write or ship, and shallow enough that whatever walks a document
  // recursively afterwards (copying, comparing or writing it) stays well inside the stack.
  static constexpr int kMaxDepth = 128;

  // False, with `document` null and `error` "malformed JSON: " and the reason, when the text is
  // not JSON or nests deeper than kMaxDepth. The reason quotes the offending text only in part.
  static bool Parse(std::string_view text, nlohmann::json& document, std::string& error);
};

}  // namespace engine
