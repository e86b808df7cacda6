/*
 * Swaps the level's scene object by destroying the old one, sending a request over the bus and
 * keeping the object that comes back in the request itself.
 */
#include "Scripts/Manager/LevelObjectCreator.h"

#include "Scripts/Interfaces/Messages/CreationMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

void LevelObjectCreator::ActivateLevel(bool isTutorial) {
  if (engine::SceneObject* old = _levelGameobject.Get()) old->GetScene().Destroy(*old);
  CreateLevelPrefab_Message request;
  using LevelType = CreateLevelPrefab_Message::LevelType;
  request.Type = isTutorial ? LevelType::Tutorial : LevelType::Normal;
  // Every normal level is the first entry of the level list.
  request.LevelIndex = 0;
  GEMP::Emit(request);
  // Read straight after Emit, so the factory has to fill it in during that call.
  _levelGameobject = request.OUT_LevelGameobject;
}
