#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/assets/FieldVisitor.h"

namespace engine {

// Sets a record's declared fields from a JSON object, leniently: missing keys keep their values
// and unknown keys are ignored, so records written by older or newer builds still load. A value
// of the wrong type fails, naming the field.
class JsonRecordReader final : public FieldVisitor {
 public:
  explicit JsonRecordReader(const nlohmann::json& root);

  bool Failed() const { return failed_; }
  const std::string& FailureMessage() const { return failure_; }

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
  struct Scope {
    const nlohmann::json* value;
    bool isRecord;
  };

  template <class ReadValue>
  void Visit(std::string_view name, ReadValue&& read);
  template <class T>
  void ReadSimple(std::string_view name, T& value);
  template <size_t N>
  void ReadComponents(std::string_view name, const char* const (&keys)[N], float* out);
  void Fail(std::string message);

  std::vector<Scope> scopes_;
  std::string path_;
  bool failed_ = false;
  std::string failure_;
};

}  // namespace engine
