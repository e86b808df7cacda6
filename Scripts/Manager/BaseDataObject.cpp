/*
 * Hands the JSON text to the engine's record reader and returns its verdict unchanged.
 */
#include "Scripts/Manager/BaseDataObject.h"

#include "engine/assets/JsonRecord.h"

bool BaseDataObject::Parse(std::string_view json, BaseDataObject& record, std::string& error) {
  return engine::JsonRecord::Read(json, record, error);
}
