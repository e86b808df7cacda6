/*
 * Fills declared fields from a JSON object and rejects keys that no field declared. Each visit
 * looks its name up in the innermost scope, extends the error path and converts the value; records
 * and list elements push scopes of their own. The first failure is kept and turns later visits
 * into no-ops, so the target may be left partly filled. References are only queued here, with what
 * is needed to bind them later.
 */
#include "engine/assets/JsonFieldReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonValues.h"
#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

using json_values::Describe;
using nlohmann::json;

// Keeps load failures for our own error line, also when a loader throws.
class CollectingErrors {
 public:
  // Beginning also clears the last collected error, so what is read afterwards belongs to this
  // load.
  explicit CollectingErrors(AssetDatabase& assets) : assets_(assets) {
    assets_.BeginCollectingErrors();
  }
  ~CollectingErrors() { assets_.EndCollectingErrors(); }
  CollectingErrors(const CollectingErrors&) = delete;
  CollectingErrors& operator=(const CollectingErrors&) = delete;

 private:
  AssetDatabase& assets_;
};

// Accepts an object with the single key ref and a non-empty string. The result points into the
// document, so it must be copied to outlive it.
const std::string* ReferenceId(const json& j) {
  if (!j.is_object() || j.size() != 1 || !j.contains("ref")) return nullptr;
  const json& id = j["ref"];
  if (!id.is_string() || id.get_ref<const std::string&>().empty()) return nullptr;
  return &id.get_ref<const std::string&>();
}

}  // namespace

JsonFieldReader::JsonFieldReader(AssetDatabase& assets) : assets_(assets) {}

bool JsonFieldReader::Read(Component& target, const json& fields, std::string_view typeName) {
  return Read([&target](FieldVisitor& v) { target.Fields(v); }, fields, typeName);
}

bool JsonFieldReader::Read(const std::function<void(FieldVisitor&)>& visitFields,
                           const json& fields, std::string_view typeName) {
  // Every per-read state is reset here except references_, which keeps the references queued by
  // earlier reads.
  scopes_.clear();
  path_ = typeName;
  failed_ = false;
  failedField_.clear();
  failure_.clear();
  if (!fields.is_object()) {
    Fail("expected an object of fields, got " + Describe(fields));
    return false;
  }
  ReadRecord(fields, [this, &visitFields] { visitFields(*this); });
  return !failed_;
}

template <class ReadValue>
void JsonFieldReader::Visit(std::string_view name, ReadValue&& read) {
  if (failed_) return;
  const json* value = Take(name);
  if (!value) return;
  const size_t mark = path_.size();
  // List elements come with an empty name and add nothing, as ListField has already appended the
  // index. Element 2 of points in Door is reported as Door.points[2].
  if (!name.empty()) (path_ += '.') += name;
  read(*value);
  path_.resize(mark);
}

template <class T>
void JsonFieldReader::ReadSimple(std::string_view name, T& value) {
  Visit(name, [this, &value](const json& j) {
    if (std::string error = json_values::Read(j, value); !error.empty()) Fail(std::move(error));
  });
}

const json* JsonFieldReader::Take(std::string_view name) {
  Scope& scope = scopes_.back();
  // A list element's scope holds one value, reached by the empty name; a record's scope is
  // searched by key.
  if (!scope.isRecord) return name.empty() ? scope.value : nullptr;
  // The name is noted even when the key is absent; an absent field keeps its value.
  scope.declared.emplace_back(name);
  const auto it = scope.value->find(name);
  return it == scope.value->end() ? nullptr : &*it;
}

void JsonFieldReader::ReadRecord(const json& record, const std::function<void()>& visitFields) {
  scopes_.push_back({&record, true, {}});
  visitFields();
  // After a failure, visits stop noting names, so the declared list is incomplete and cannot be
  // checked against.
  if (!failed_) RejectUndeclared(scopes_.back());
  scopes_.pop_back();
}

void JsonFieldReader::RejectUndeclared(const Scope& record) {
  for (const auto& [key, value] : record.value->items()) {
    if (std::find(record.declared.begin(), record.declared.end(), key) != record.declared.end())
      continue;
    (path_ += '.') += Excerpt(key);
    // Fail copies the path, so it can stay extended: the enclosing visit cuts it back, or the next
    // Read resets it.
    Fail("unknown field");
    return;
  }
}

void JsonFieldReader::Fail(std::string message) {
  // The first failure wins, as it holds the path of the actual fault.
  if (failed_) return;
  failed_ = true;
  failedField_ = path_;
  failure_ = std::move(message);
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
  ReadSimple(name, value);
}
void JsonFieldReader::Field(std::string_view name, int32_t& value) {
  ReadSimple(name, value);
}
void JsonFieldReader::Field(std::string_view name, float& value) {
  ReadSimple(name, value);
}
void JsonFieldReader::Field(std::string_view name, std::string& value) {
  ReadSimple(name, value);
}
void JsonFieldReader::Field(std::string_view name, glm::vec2& value) {
  ReadSimple(name, value);
}
void JsonFieldReader::Field(std::string_view name, glm::vec3& value) {
  ReadSimple(name, value);
}
void JsonFieldReader::Field(std::string_view name, glm::vec4& value) {
  ReadSimple(name, value);
}
void JsonFieldReader::Field(std::string_view name, glm::quat& value) {
  ReadSimple(name, value);
}
void JsonFieldReader::Field(std::string_view name, Color& value) {
  ReadSimple(name, value);
}

void JsonFieldReader::EnumField(std::string_view name, int64_t& value,
                                std::span<const EnumEntry> entries) {
  Visit(name, [&](const json& j) {
    // The value arrives holding the field's current number, so a field left out is written back
    // unchanged.
    if (std::string error = json_values::ReadEnum(j, entries, value); !error.empty())
      Fail(std::move(error));
  });
}

void JsonFieldReader::RecordField(std::string_view name, const std::function<void()>& visitFields) {
  Visit(name, [&](const json& j) {
    if (!j.is_object()) return Fail("expected an object of fields, got " + Describe(j));
    ReadRecord(j, visitFields);
  });
}

void JsonFieldReader::ListField(std::string_view name, size_t,
                                const std::function<void(size_t)>& resize,
                                const std::function<void(size_t)>& visitElement) {
  Visit(name, [&](const json& j) {
    if (!j.is_array()) return Fail("expected a list, got " + Describe(j));
    // The elements must exist before they are visited by index. An empty list still gets here,
    // which clears the held one and lets a rebuild run.
    resize(j.size());
    const size_t mark = path_.size();
    for (size_t i = 0; i < j.size() && !failed_; ++i) {
      path_ += '[' + std::to_string(i) + ']';
      scopes_.push_back({&j[i], false, {}});
      visitElement(i);
      scopes_.pop_back();
      path_.resize(mark);
    }
  });
}

void JsonFieldReader::ReferenceField(std::string_view name, ReferenceBinder bind) {
  Visit(name, [&](const json& j) {
    const std::string* id = ReferenceId(j);
    if (!id) return Fail("expected {\"ref\": \"<local id>\"}, got " + Describe(j));
    // The binder refers to the field itself, so the target must stay at its address until binding.
    // The id and path are copies, since the path changes as reading goes on.
    references_.push_back({std::move(bind), *id, path_});
  });
}

void JsonFieldReader::AssetField(std::string_view name, std::string_view kind, AssetBinder bind) {
  Visit(name, [&](const json& j) {
    const std::string what(kind);
    if (!j.is_string()) return Fail("expected the name of a " + what + ", got " + Describe(j));
    const std::string& assetName = j.get_ref<const std::string&>();
    if (!AssetDatabase::IsValidName(assetName))
      return Fail(Describe(j) + " is not a valid asset name");
    // Loading an asset may read asset fields in turn; the database counts the nested guards and
    // resumes logging only when the outermost ends.
    CollectingErrors collecting(assets_);
    if (bind(assets_, assetName)) return;
    // A file that exists but fails to load always leaves a reason, so an empty one means that
    // nothing has this name.
    if (assets_.CollectedError().empty()) return Fail("no " + what + " named " + Describe(j));
    Fail(what + " " + Describe(j) + " cannot be loaded: " + assets_.CollectedError());
  });
}

void JsonFieldReader::RejectField(std::string_view name, std::string reason) {
  // Visiting the name again restores the field's path for the message. If the document leaves the
  // field out, the visit finds nothing and the read is not failed.
  Visit(name, [&](const json&) { Fail(std::move(reason)); });
}

}  // namespace engine
