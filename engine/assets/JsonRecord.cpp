#include "engine/assets/JsonRecord.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRecordReader.h"
#include "engine/assets/JsonRecordWriter.h"
#include "engine/assets/JsonText.h"

namespace engine {

std::string JsonRecord::Write(const VisitFields& visitFields) {
  std::string text;
  JsonRecordWriter writer(text);
  visitFields(writer);
  writer.Finish();
  return text;
}

bool JsonRecord::Read(std::string_view text, const VisitFields& visitFields, std::string& error) {
  nlohmann::json root;
  if (!JsonText::Parse(text, root, error)) return false;
  JsonRecordReader reader(root);
  // The constructor has already failed when the root is not an object, and the visit is then
  // skipped.
  if (!reader.Failed()) visitFields(reader);
  if (!reader.Failed()) return true;
  error = reader.FailureMessage();
  return false;
}

}  // namespace engine
