/*
 * Reads the player's switches from JSON: Parse lays the text over a record with everything on, so
 * a switch the text leaves out stays on, and a failed read yields no record.
 */
#include "Scripts/Manager/GameSettingsDataObject.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/assets/JsonRecord.h"

void GameSettingsDataObject::Fields(engine::FieldVisitor& v) {
  v.Field("EnableMusic", EnableMusic);
  v.Field("EnableSounds", EnableSounds);
  v.Field("EnableVibration", EnableVibration);
}

std::unique_ptr<GameSettingsDataObject> GameSettingsDataObject::Parse(std::string_view json,
                                                                      std::string& error) {
  auto record = std::make_unique<GameSettingsDataObject>();
  if (!engine::JsonRecord::Read(json, *record, error)) return nullptr;
  return record;
}
