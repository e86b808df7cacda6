#include "Scripts/Manager/GameSettingsDataObject.h"

#include "engine/assets/FieldVisitor.h"

void GameSettingsDataObject::Fields(engine::FieldVisitor& v) {
  v.Field("EnableMusic", EnableMusic);
  v.Field("EnableSounds", EnableSounds);
  v.Field("EnableVibration", EnableVibration);
}
