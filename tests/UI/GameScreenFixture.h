#pragma once

#include <string>
#include <string_view>

#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

// The game screen as the factory makes it (entities initialised), on a loaded store, with the
// main screen showing and the bus ticking: the panels, counters, settings and pause without an
// island behind.
class GameScreenFixture : public GameFixture {
 protected:
  engine::SceneObject& LoadScreen() {
    // The bus's frame ticks, which the screen's timers count.
    Load(R"({"name": "Ticks", "components": [{"type": "CustomUpdate"}]})");
    engine::SceneObject* screen = Templates().Instantiate("GameScreen");
    if (!screen) throw LoadFailed("the game screen did not load");
    CommonUtils::InitEntity(*screen);
    // As the game flow leaves it once loaded: only the main screen of the game screen shows.
    for (const GEMP::Entity other :
         {GEMP::Entity::UIHUDScreen, GEMP::Entity::UIEndScreen, GEMP::Entity::UIFailScreen})
      GempWrapper::SetActive(other, false);
    Step(1);
    return *screen;
  }
  bool Shown(std::string_view name) const {
    const engine::SceneObject* object = Find(name);
    return object && object->ActiveInHierarchy();
  }
  // The text of the named object, or of its first text below it.
  std::string TextOf(std::string_view name) const {
    const engine::SceneObject* object = Find(name);
    if (!object) return "<no " + std::string(name) + ">";
    const auto* text = object->GetComponentInChildren<engine::Text>(true);
    return text ? text->GetText() : "<no text>";
  }
};
