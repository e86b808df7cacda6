/*
 * Turns a record's field declaration into indented JSON text and back by giving the same kind of
 * callback a writer or a reader. Fields are set as they are visited, so a failed read can leave
 * the record partly changed.
 */
#include "engine/assets/JsonRecord.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRecordReader.h"
#include "engine/assets/JsonRecordWriter.h"
#include "engine/assets/JsonText.h"

namespace engine {

namespace {

constexpr int kIndent = 4;

}  // namespace

std::string JsonRecord::Write(const VisitFields& visitFields) {
  nlohmann::ordered_json root;
  JsonRecordWriter writer(root);
  visitFields(writer);
  return root.dump(kIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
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
