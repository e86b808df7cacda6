/*
 * Fills a record from a JSON object by answering its field visits: Visit finds the value for a
 * name in the innermost scope, and the callback it is given converts and stores it. Records and
 * list elements push a scope, let their own fields be visited, and pop it again. path_ grows and
 * shrinks alongside, so that a failure can name the exact place. Once failed_ is set, Visit does
 * nothing, which lets the record's code run to its end without checking for errors.
 */
#include "engine/assets/JsonRecordReader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonValues.h"

namespace engine {

namespace {

using nlohmann::json;

}  // namespace

JsonRecordReader::JsonRecordReader(const json& root) {
  // Only the address is kept, so root must outlive the reader and stay unchanged while it is in
  // use.
  scopes_.push_back({&root, true});
  if (!root.is_object()) Fail("expected an object, got " + json_values::Describe(root));
}

template <class ReadValue>
void JsonRecordReader::Visit(std::string_view name, ReadValue&& read) {
  if (failed_) return;
  // Reading a nested record or list pushes onto scopes_ and may move its storage, so scope must
  // not be used once read has started. value points into the document and is not affected.
  const Scope& scope = scopes_.back();
  const json* value = nullptr;
  if (!scope.isRecord) {
    // A list element is itself the value, so the name plays no part in finding it.
    value = scope.value;
  } else if (const auto it = scope.value->find(name); it != scope.value->end()) {
    value = &*it;
  }
  if (!value) return;
  const size_t mark = path_.size();
  // Inside a list element the name is empty and the path stays as it is. Field count of the third
  // element of items gives "items[2].count".
  if (!name.empty()) (path_ += path_.empty() ? "" : ".") += name;
  read(*value);
  path_.resize(mark);
}

template <class T>
void JsonRecordReader::ReadSimple(std::string_view name, T& value) {
  Visit(name, [this, &value](const json& j) {
    if (std::string error = json_values::Read(j, value); !error.empty()) Fail(std::move(error));
  });
}

// Written as {"x": .., "y": ..}; the template form [x, y] is accepted too.
template <size_t N>
void JsonRecordReader::ReadComponents(std::string_view name, const char* const (&keys)[N],
                                      float* out) {
  Visit(name, [&](const json& j) {
    // In the object form a missing key leaves its component alone: {"y": 5} read into (1, 2) gives
    // (1, 5).
    if (!j.is_object()) {
      for (size_t i = 0; i < N; ++i) {
        if (!j.is_array() || j.size() != N || !j[i].is_number())
          return Fail("expected an object of " + std::to_string(N) + " numbers, got " +
                      json_values::Describe(j));
        out[i] = j[i].get<float>();
      }
      return;
    }
    for (size_t i = 0; i < N; ++i) {
      const auto it = j.find(keys[i]);
      if (it == j.end()) continue;
      if (std::string error = json_values::Read(*it, out[i]); !error.empty())
        return Fail(std::string(keys[i]) + ": " + error);
    }
  });
}

void JsonRecordReader::Fail(std::string message) {
  // The first failure wins. The message is built here because Visit and ListField cut path_ back
  // as soon as they return.
  if (failed_) return;
  failed_ = true;
  failure_ = path_.empty() ? std::move(message) : path_ + ": " + message;
}

void JsonRecordReader::Field(std::string_view name, bool& value) {
  ReadSimple(name, value);
}
void JsonRecordReader::Field(std::string_view name, int32_t& value) {
  ReadSimple(name, value);
}
void JsonRecordReader::Field(std::string_view name, float& value) {
  ReadSimple(name, value);
}
void JsonRecordReader::Field(std::string_view name, std::string& value) {
  ReadSimple(name, value);
}
void JsonRecordReader::Field(std::string_view name, glm::vec2& value) {
  static constexpr const char* kKeys[] = {"x", "y"};
  // ReadComponents writes through a pointer to x, which relies on glm storing the components side
  // by side in the order of the keys.
  ReadComponents(name, kKeys, &value.x);
}
void JsonRecordReader::Field(std::string_view name, glm::vec3& value) {
  static constexpr const char* kKeys[] = {"x", "y", "z"};
  ReadComponents(name, kKeys, &value.x);
}
void JsonRecordReader::Field(std::string_view name, glm::vec4& value) {
  static constexpr const char* kKeys[] = {"x", "y", "z", "w"};
  ReadComponents(name, kKeys, &value.x);
}
void JsonRecordReader::Field(std::string_view name, glm::quat& value) {
  static constexpr const char* kKeys[] = {"x", "y", "z", "w"};
  float parts[4] = {value.x, value.y, value.z, value.w};
  ReadComponents(name, kKeys, parts);
  // parts is in key order, but the glm constructor takes w first. parts starts from the current
  // value, so a component or field the text lacks comes through unchanged.
  value = glm::quat(parts[3], parts[0], parts[1], parts[2]);
}
void JsonRecordReader::Field(std::string_view name, Color& value) {
  static constexpr const char* kKeys[] = {"r", "g", "b", "a"};
  float parts[4] = {value.r, value.g, value.b, value.a};
  ReadComponents(name, kKeys, parts);
  value = Color{parts[0], parts[1], parts[2], parts[3]};
}

void JsonRecordReader::EnumField(std::string_view name, int64_t& value,
                                 std::span<const EnumEntry> entries) {
  Visit(name, [&](const json& j) {
    if (std::string error = json_values::ReadEnum(j, entries, value); !error.empty())
      Fail(std::move(error));
  });
}

void JsonRecordReader::RecordField(std::string_view name,
                                   const std::function<void()>& visitFields) {
  Visit(name, [&](const json& j) {
    if (!j.is_object()) return Fail("expected an object, got " + json_values::Describe(j));
    // Until the pop, names are looked up in j instead of the enclosing record.
    scopes_.push_back({&j, true});
    visitFields();
    scopes_.pop_back();
  });
}

void JsonRecordReader::ListField(std::string_view name, size_t,
                                 const std::function<void(size_t)>& resize,
                                 const std::function<void(size_t)>& visitElement) {
  Visit(name, [&](const json& j) {
    if (!j.is_array()) return Fail("expected a list, got " + json_values::Describe(j));
    // The list gets the array's length before any element is visited, so that visitElement(i) has
    // an element to fill.
    resize(j.size());
    const size_t mark = path_.size();
    for (size_t i = 0; i < j.size() && !failed_; ++i) {
      path_ += '[' + std::to_string(i) + ']';
      scopes_.push_back({&j[i], false});
      visitElement(i);
      scopes_.pop_back();
      // Drops the "[i]" suffix so the next index replaces it instead of following it.
      path_.resize(mark);
    }
  });
}

// Save records hold no references or assets; whatever the text has there is ignored.
void JsonRecordReader::ReferenceField(std::string_view, ReferenceBinder) {}
void JsonRecordReader::AssetField(std::string_view, std::string_view, AssetBinder) {}

void JsonRecordReader::RejectField(std::string_view name, std::string reason) {
  // Going through Visit makes this fail only when the text has a value here; a record whose text
  // lacks the key still loads.
  Visit(name, [&](const json&) { Fail(std::move(reason)); });
}

}  // namespace engine
