/*
 * Declares a field visitor that only reads the values it is shown and copies them into a JSON tree
 * owned by the caller. The tree is complete once the record's visit has returned; there is no
 * closing call.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/FieldVisitor.h"

namespace engine {

// Builds the ordered JSON tree of a record's declared fields.
class JsonRecordWriter final : public FieldVisitor {
 public:
  // Discards whatever root held and keeps its address, so root must outlive the writer.
  explicit JsonRecordWriter(nlohmann::ordered_json& root);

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
  // Writes currentSize elements; resize is not called, so the list keeps its length.
  void ListField(std::string_view name, size_t currentSize,
                 const std::function<void(size_t)>& resize,
                 const std::function<void(size_t)>& visitElement) override;
  void ReferenceField(std::string_view name, ReferenceBinder bind) override;
  void AssetField(std::string_view name, std::string_view kind, AssetBinder bind) override;
  void RejectField(std::string_view name, std::string reason) override;

 private:
  // Inside a list the name is empty and the value is appended.
  nlohmann::ordered_json& Put(std::string_view name, nlohmann::ordered_json value);

  // The open containers, outermost first. The root stays at the bottom, and each nested record or
  // list is popped when its visit ends.
  std::vector<nlohmann::ordered_json*> scopes_;
};

}  // namespace engine
