#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/FieldVisitor.h"

namespace engine {

// Save records as JSON text: each record declares its fields once (Fields(FieldVisitor&)) and
// this turns them into text and back.
//
// Written: pretty-printed, keys in declaration order, enumerations as integers, vectors as
// {"x", "y", ...} objects, colours as {"r", "g", "b", "a"}. Text that is not valid UTF-8 is
// written with U+FFFD in place of the bad bytes, so such a record can still be saved. Asset
// and object references are not part of save records and are written as null.
//
// Read: any valid JSON object; keys the text lacks keep the record's values, keys the record
// lacks are ignored. A value of the wrong type, a number out of range or malformed text fails.
class JsonRecord {
 public:
  using VisitFields = std::function<void(FieldVisitor&)>;

  static std::string Write(const VisitFields& visitFields);
  static bool Read(std::string_view text, const VisitFields& visitFields, std::string& error);

  template <FieldRecord T>
  static std::string Write(T& record) {
    return Write([&record](FieldVisitor& v) { record.Fields(v); });
  }
  template <FieldRecord T>
  static bool Read(std::string_view text, T& record, std::string& error) {
    return Read(
        text, [&record](FieldVisitor& v) { record.Fields(v); }, error);
  }
};

}  // namespace engine
