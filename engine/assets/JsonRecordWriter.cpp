#include "engine/assets/JsonRecordWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr size_t kIndent = 4;

// The shortest decimal text that reads back as the same float: 0.1f is written 0.1, not the
// 0.10000000149011612 its double widening would print.
double ShortestDouble(float value) {
  char text[32];
  // The last byte of the buffer is held back for the terminator that strtod needs; to_chars does
  // not write one.
  const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

// Bytes a JSON string holds as they are: printable ASCII other than the quote and backslash.
bool Plain(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

JsonRecordWriter::JsonRecordWriter(std::string& out) : out_(out) {
  out_ += '{';
  scopes_.push_back({.list = false, .empty = true});
}

void JsonRecordWriter::Finish() {
  Close();
}

void JsonRecordWriter::Member(std::string_view name) {
  Scope& scope = scopes_.back();
  if (scope.empty) {
    out_ += '\n';
    scope.empty = false;
  } else {
    out_ += ",\n";
  }
  out_.append(kIndent * scopes_.size(), ' ');
  if (scope.list) return;
  String(name);
  out_ += ": ";
}

void JsonRecordWriter::Open(std::string_view name, bool list) {
  Member(name);
  out_ += list ? '[' : '{';
  scopes_.push_back({.list = list, .empty = true});
}

void JsonRecordWriter::Close() {
  const Scope scope = scopes_.back();
  scopes_.pop_back();
  if (!scope.empty) {
    out_ += '\n';
    out_.append(kIndent * scopes_.size(), ' ');
  }
  out_ += scope.list ? ']' : '}';
}

void JsonRecordWriter::Integer(int64_t value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  out_.append(text, static_cast<size_t>(result.ptr - text));
}

// The library's own formatting of the widened value (1.0 for one, exponents past 1e15), so the
// text stays what the file has always held; what has no JSON number is null.
void JsonRecordWriter::Float(float value) {
  const double widened = ShortestDouble(value);
  if (!std::isfinite(widened)) {
    out_ += "null";
    return;
  }
  char text[64];
  char* end = nlohmann::detail::to_chars(text, text + sizeof(text), widened);
  out_.append(text, static_cast<size_t>(end - text));
}

// Text that needs escaping, or may not be valid UTF-8 (written with U+FFFD in place of the bad
// bytes), goes through the library, which is rare in a record and keeps it exact.
void JsonRecordWriter::String(std::string_view text) {
  if (!Plain(text)) {
    out_ += nlohmann::json(std::string(text))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out_ += '"';
  out_ += text;
  out_ += '"';
}

void JsonRecordWriter::Components(std::string_view name,
                                  std::initializer_list<std::pair<char, float>> parts) {
  Open(name, false);
  for (const auto& [key, value] : parts) {
    Member(std::string_view(&key, 1));
    Float(value);
  }
  Close();
}

void JsonRecordWriter::Field(std::string_view name, bool& value) {
  Member(name);
  out_ += value ? "true" : "false";
}
void JsonRecordWriter::Field(std::string_view name, int32_t& value) {
  Member(name);
  Integer(value);
}
void JsonRecordWriter::Field(std::string_view name, float& value) {
  Member(name);
  Float(value);
}
void JsonRecordWriter::Field(std::string_view name, std::string& value) {
  Member(name);
  String(value);
}
void JsonRecordWriter::Field(std::string_view name, glm::vec2& value) {
  Components(name, {{'x', value.x}, {'y', value.y}});
}
void JsonRecordWriter::Field(std::string_view name, glm::vec3& value) {
  Components(name, {{'x', value.x}, {'y', value.y}, {'z', value.z}});
}
void JsonRecordWriter::Field(std::string_view name, glm::vec4& value) {
  Components(name, {{'x', value.x}, {'y', value.y}, {'z', value.z}, {'w', value.w}});
}
void JsonRecordWriter::Field(std::string_view name, glm::quat& value) {
  Components(name, {{'x', value.x}, {'y', value.y}, {'z', value.z}, {'w', value.w}});
}
void JsonRecordWriter::Field(std::string_view name, Color& value) {
  Components(name, {{'r', value.r}, {'g', value.g}, {'b', value.b}, {'a', value.a}});
}

void JsonRecordWriter::EnumField(std::string_view name, int64_t& value,
                                 std::span<const EnumEntry>) {
  Member(name);
  Integer(value);
}

void JsonRecordWriter::RecordField(std::string_view name,
                                   const std::function<void()>& visitFields) {
  Open(name, false);
  visitFields();
  Close();
}

void JsonRecordWriter::ListField(std::string_view name, size_t currentSize,
                                 const std::function<void(size_t)>&,
                                 const std::function<void(size_t)>& visitElement) {
  Open(name, true);
  for (size_t i = 0; i < currentSize; ++i) visitElement(i);
  Close();
}

void JsonRecordWriter::ReferenceField(std::string_view name, ReferenceBinder) {
  Member(name);
  out_ += "null";
}

void JsonRecordWriter::AssetField(std::string_view name, std::string_view, AssetBinder) {
  Member(name);
  out_ += "null";
}

// Leaves no key behind, so reading the text back gives the reader's RejectField nothing to fail
// on.
void JsonRecordWriter::RejectField(std::string_view, std::string) {}

}  // namespace engine
