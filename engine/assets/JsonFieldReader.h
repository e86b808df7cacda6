#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldVisitor.h"

namespace engine {

// Sets a component's declared fields from the "fields" object of a template. Fields the JSON
// leaves out keep their defaults; a JSON field nobody declared is an error. Stops at the first
// problem. References are only collected: their targets may not exist yet.
class JsonFieldReader final : public FieldVisitor {
 public:
  struct Reference {
    ReferenceBinder bind;
    std::string id;
    std::string field;
  };

  explicit JsonFieldReader(AssetDatabase& assets);

  // False on the first problem; FailedField and FailureMessage then tell where and what.
  bool Read(Component& target, const nlohmann::json& fields, std::string_view typeName);
  // The same for any record that declares its fields (data assets).
  bool Read(const std::function<void(FieldVisitor&)>& visitFields, const nlohmann::json& fields,
            std::string_view typeName);
  const std::string& FailedField() const { return failedField_; }
  const std::string& FailureMessage() const { return failure_; }
  // Collected by Read; the caller takes them away.
  std::vector<Reference>& References() { return references_; }

  using FieldVisitor::Field;
  void Field(std::string_view name, bool& value) override;
  void Field(std::string_view name, int32_t& value) override;
  void Field(std::string_view name, float& value) override;
  void Field(std::string_view name, std::string& value) override;
  void Field(std::string_view name, glm::vec2& value) override;
  void Field(std::string_view name, glm::vec3& value) override;
  void Field(std::string_view name, glm::vec4& value) override;
  void Field(std::string_view name, glm::quat& value) override;
  void Field(std::string_view name, Color& value) override;

 protected:
  void EnumField(std::string_view name, int64_t& value,
                 std::span<const EnumEntry> entries) override;
  void RecordField(std::string_view name, const std::function<void()>& visitFields) override;
  void ListField(std::string_view name, size_t currentSize,
                 const std::function<void(size_t)>& resize,
                 const std::function<void(size_t)>& visitElement) override;
  void ReferenceField(std::string_view name, ReferenceBinder bind) override;
  void AssetField(std::string_view name, std::string_view kind, AssetBinder bind) override;
  void RejectField(std::string_view name, std::string reason) override;

 private:
  // A record being read (a JSON object keyed by field name), or one element of a list.
  struct Scope {
    const nlohmann::json* value;
    bool isRecord;
    std::vector<std::string> declared;
  };

  template <class ReadValue>
  void Visit(std::string_view name, ReadValue&& read);
  template <class T>
  void ReadSimple(std::string_view name, T& value);
  const nlohmann::json* Take(std::string_view name);
  void ReadRecord(const nlohmann::json& record, const std::function<void()>& visitFields);
  void RejectUndeclared(const Scope& record);
  void Fail(std::string message);

  AssetDatabase& assets_;
  std::vector<Scope> scopes_;
  std::string path_;
  bool failed_ = false;
  std::string failedField_;
  std::string failure_;
  std::vector<Reference> references_;
};

}  // namespace engine
