#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldVisitor.h"

namespace engine {

// Writes a record's declared fields straight to text, in the layout nlohmann-json's dump(4) gives
// an ordered tree of them (the progress file's layout): one member per line, four spaces a level,
// "{}" and "[]" when empty. Building that tree first cost most of a save.
class JsonRecordWriter final : public FieldVisitor {
 public:
  // Opens the record's object at the end of `out`.
  explicit JsonRecordWriter(std::string& out);
  // Closes it; nothing may be written after.
  void Finish();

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
  struct Scope {
    bool list;
    bool empty;
  };

  // Starts a member of the innermost scope: its separator, indentation and, in an object, its
  // key. Inside a list the name is empty.
  void Member(std::string_view name);
  void Open(std::string_view name, bool list);
  void Close();
  void Integer(int64_t value);
  void Float(float value);
  void String(std::string_view text);
  void Components(std::string_view name, std::initializer_list<std::pair<char, float>> parts);

  std::string& out_;
  std::vector<Scope> scopes_;
};

}  // namespace engine
