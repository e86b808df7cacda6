/*
 * Builds the JSON tree in place while a record's fields are visited. The top of scopes_ is the
 * container that takes the next value, and Put either appends to it or sets a key in it. Records
 * and lists first put an empty container, then make it the top scope while their contents are
 * visited. Floats are stored as the double nearest to their short decimal text, so the printed
 * form stays short.
 */
#include "engine/assets/JsonRecordWriter.h"

#include <charconv>
#include <cstdlib>

namespace engine {

namespace {

using nlohmann::ordered_json;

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

ordered_json Components(std::initializer_list<std::pair<const char*, float>> parts) {
  ordered_json object = ordered_json::object();
  for (const auto& [key, value] : parts) object[key] = ShortestDouble(value);
  return object;
}

}  // namespace

JsonRecordWriter::JsonRecordWriter(ordered_json& root) {
  // Starting from an empty object means a record without fields is written as {} and not as null,
  // which the reader would refuse.
  root = ordered_json::object();
  scopes_.push_back(&root);
}

ordered_json& JsonRecordWriter::Put(std::string_view name, ordered_json value) {
  ordered_json& scope = *scopes_.back();
  // Both conditions matter: an empty name in an object is an ordinary key, while a string key on
  // an array makes nlohmann throw.
  if (name.empty() && scope.is_array()) {
    scope.push_back(std::move(value));
    return scope.back();
  }
  // A new key goes to the end, which keeps declaration order. Putting the same name twice replaces
  // the value and keeps the first position.
  ordered_json& slot = scope[std::string(name)];
  slot = std::move(value);
  return slot;
}

void JsonRecordWriter::Field(std::string_view name, bool& value) {
  Put(name, value);
}
void JsonRecordWriter::Field(std::string_view name, int32_t& value) {
  Put(name, value);
}
void JsonRecordWriter::Field(std::string_view name, float& value) {
  Put(name, ShortestDouble(value));
}
void JsonRecordWriter::Field(std::string_view name, std::string& value) {
  Put(name, value);
}
void JsonRecordWriter::Field(std::string_view name, glm::vec2& value) {
  Put(name, Components({{"x", value.x}, {"y", value.y}}));
}
void JsonRecordWriter::Field(std::string_view name, glm::vec3& value) {
  Put(name, Components({{"x", value.x}, {"y", value.y}, {"z", value.z}}));
}
void JsonRecordWriter::Field(std::string_view name, glm::vec4& value) {
  Put(name, Components({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}}));
}
void JsonRecordWriter::Field(std::string_view name, glm::quat& value) {
  Put(name, Components({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}}));
}
void JsonRecordWriter::Field(std::string_view name, Color& value) {
  Put(name, Components({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}}));
}

void JsonRecordWriter::EnumField(std::string_view name, int64_t& value,
                                 std::span<const EnumEntry>) {
  // Stored as its number, so renaming an entry does not affect saved text. The reader still checks
  // the number against the entries.
  Put(name, value);
}

void JsonRecordWriter::RecordField(std::string_view name,
                                   const std::function<void()>& visitFields) {
  // The pushed address points into the parent's storage, which may move when the parent grows.
  // That cannot happen here, because until the pop new values go into the nested container.
  scopes_.push_back(&Put(name, ordered_json::object()));
  visitFields();
  scopes_.pop_back();
}

void JsonRecordWriter::ListField(std::string_view name, size_t currentSize,
                                 const std::function<void(size_t)>&,
                                 const std::function<void(size_t)>& visitElement) {
  scopes_.push_back(&Put(name, ordered_json::array()));
  // Elements are visited in index order and appended by Put, so the array keeps the list's order.
  for (size_t i = 0; i < currentSize; ++i) visitElement(i);
  scopes_.pop_back();
}

void JsonRecordWriter::ReferenceField(std::string_view name, ReferenceBinder) {
  Put(name, nullptr);
}

void JsonRecordWriter::AssetField(std::string_view name, std::string_view, AssetBinder) {
  Put(name, nullptr);
}

// Leaves no key behind, so reading the text back gives the reader's RejectField nothing to fail
// on.
void JsonRecordWriter::RejectField(std::string_view, std::string) {}

}  // namespace engine
