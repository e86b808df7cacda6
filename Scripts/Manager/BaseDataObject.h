#pragma once

#include <string>
#include <string_view>

namespace engine {
class FieldVisitor;
}

// The record parsed from the text asset "data". It declares no fields; the text only has to be
// a JSON object.
class BaseDataObject {
 public:
  void Fields(engine::FieldVisitor&) {}

  // Nothing when the text is not a JSON object, with error saying why.
  static bool Parse(std::string_view json, BaseDataObject& record, std::string& error);
};
