#pragma once

#include <charconv>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldVisitor.h"

// How save records were written before JsonRecord wrote text directly: the ordered tree of the
// declared fields, dumped by the JSON library with four spaces a level. What the progress file
// holds is defined by it, so the direct writer is held to it on any record.
class TreeRecordWriter final : public engine::FieldVisitor {
 public:
  template <engine::FieldRecord T>
  static std::string Write(T& record) {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    TreeRecordWriter writer(root);
    record.Fields(writer);
    return root.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }

  using FieldVisitor::Field;
  void Field(std::string_view name, bool& value) override { Put(name, value); }
  void Field(std::string_view name, int32_t& value) override { Put(name, value); }
  void Field(std::string_view name, float& value) override { Put(name, Shortest(value)); }
  void Field(std::string_view name, std::string& value) override { Put(name, value); }
  void Field(std::string_view name, glm::vec2& value) override {
    Put(name, Parts({{"x", value.x}, {"y", value.y}}));
  }
  void Field(std::string_view name, glm::vec3& value) override {
    Put(name, Parts({{"x", value.x}, {"y", value.y}, {"z", value.z}}));
  }
  void Field(std::string_view name, glm::vec4& value) override {
    Put(name, Parts({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}}));
  }
  void Field(std::string_view name, glm::quat& value) override {
    Put(name, Parts({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}}));
  }
  void Field(std::string_view name, engine::Color& value) override {
    Put(name, Parts({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}}));
  }

 protected:
  void EnumField(std::string_view name, int64_t& value,
                 std::span<const engine::EnumEntry>) override {
    Put(name, value);
  }
  void RecordField(std::string_view name, const std::function<void()>& visitFields) override {
    scopes_.push_back(&Put(name, nlohmann::ordered_json::object()));
    visitFields();
    scopes_.pop_back();
  }
  void ListField(std::string_view name, size_t currentSize, const std::function<void(size_t)>&,
                 const std::function<void(size_t)>& visitElement) override {
    scopes_.push_back(&Put(name, nlohmann::ordered_json::array()));
    for (size_t i = 0; i < currentSize; ++i) visitElement(i);
    scopes_.pop_back();
  }
  void ReferenceField(std::string_view name, ReferenceBinder) override { Put(name, nullptr); }
  void AssetField(std::string_view name, std::string_view, AssetBinder) override {
    Put(name, nullptr);
  }
  void RejectField(std::string_view, std::string) override {}

 private:
  explicit TreeRecordWriter(nlohmann::ordered_json& root) { scopes_.push_back(&root); }

  // The float's shortest text read back as a double, as the file has always had it.
  static double Shortest(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
  }
  static nlohmann::ordered_json Parts(std::initializer_list<std::pair<const char*, float>> parts) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parts) object[key] = Shortest(value);
    return object;
  }
  // Inside a list the name is empty and the value is appended.
  nlohmann::ordered_json& Put(std::string_view name, nlohmann::ordered_json value) {
    nlohmann::ordered_json& scope = *scopes_.back();
    if (name.empty() && scope.is_array()) {
      scope.push_back(std::move(value));
      return scope.back();
    }
    nlohmann::ordered_json& slot = scope[std::string(name)];
    slot = std::move(value);
    return slot;
  }

  std::vector<nlohmann::ordered_json*> scopes_;
};
