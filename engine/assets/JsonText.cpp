#include "engine/assets/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

using nlohmann::json;

// nlohmann's messages start with a tag such as "[json.exception.parse_error.101] ".
std::string WithoutLibraryTag(std::string_view message) {
  const size_t tagEnd = message.find("] ");
  return std::string(tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2));
}

// The library's document builder, stopped at the first container deeper than the limit. The
// builder itself needs no stack for depth, but nearly everything done with a document later
// recurses through it.
class DepthBoundedBuilder {
 public:
  DepthBoundedBuilder(json& document, std::string& error)
      : builder_(document, false), error_(error) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) {
    return builder_.number_float(value, text);
  }
  bool string(json::string_t& value) { return builder_.string(value); }
  bool binary(json::binary_t& value) { return builder_.binary(value); }
  bool key(json::string_t& value) { return builder_.key(value); }
  bool start_object(std::size_t size) { return Enter() && builder_.start_object(size); }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool start_array(std::size_t size) { return Enter() && builder_.start_array(size); }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }

  // The library's message names the offending token whole; the token can be the rest of the
  // file, so it is quoted in part.
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
    error_ = WithoutLibraryTag(e.what());
    if (token.size() > kExcerptLength)
      if (const size_t at = error_.find(token); at != std::string::npos)
        error_.replace(at, token.size(), Excerpt(token));
    return false;
  }

 private:
  bool Enter() {
    if (++depth_ <= JsonText::kMaxDepth) return true;
    error_ = "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> builder_;
  std::string& error_;
  int depth_ = 0;
};

}  // namespace

bool JsonText::Parse(std::string_view text, json& document, std::string& error) {
  std::string reason;
  bool parsed = false;
  try {
    DepthBoundedBuilder builder(document, reason);
    parsed = json::sax_parse(text, &builder);
  } catch (const json::exception& e) {
    reason = Excerpt(WithoutLibraryTag(e.what()), 4 * kExcerptLength);
  }
  if (parsed) return true;
  document = nullptr;
  error = "malformed JSON: " + reason;
  return false;
}

}  // namespace engine
