#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/UnlockBase.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "support/GameFixture.h"

// An unlockable object with nothing but the base rule handling, as a foe's camp is.
class PlainUnlock : public UnlockBase {};

// Unlocking tests on the game fixture: objects are written as template entries with an
// EntityData (id "<name>Data") and an unlockable component (id "<name>"), under a level root
// that carries the CellInitializer.
class UnlockFixture : public GameFixture {
 protected:
  UnlockFixture() { Register<PlainUnlock>("PlainUnlock"); }

  // A template entry for object `name` of that component type, saved under hash `name`.
  // `follow` names the object it follows (empty: none); `rules` is the JSON list of its rules;
  // `more` adds members to the unlockable's fields.
  static std::string Entry(const std::string& name, const std::string& state,
                           const std::string& follow = "", const std::string& rules = "[]",
                           const std::string& type = "PlainUnlock", const std::string& more = "") {
    std::string json = R"({"name": ")";
    json.append(name).append(R"(", "components": [{"type": "EntityData", "id": ")");
    json.append(name).append(R"(Data", "fields": {"CurrentData": {"Hash": ")").append(name);
    json.append(R"(", "State": ")").append(state).append(R"("}}}, {"type": ")").append(type);
    json.append(R"(", "id": ")").append(name).append(R"(", "fields": {"CellData": {"ref": ")");
    json.append(name).append(R"(Data"}, "PredicatStatesList": )").append(rules);
    if (!follow.empty()) json.append(R"(, "PredicatCell": {"ref": ")").append(follow).append("\"}");
    json.append(more).append("}}]}");
    return json;
  }
  // The JSON list of these rules.
  static std::string Rules(std::initializer_list<std::string> rules) {
    std::string json = "[";
    for (const std::string& rule : rules) json.append(json.size() > 1 ? ", " : "").append(rule);
    return json.append("]");
  }
  // One rule: when the followed object announces `when`, go to `then`.
  static std::string Rule(const std::string& when, const std::string& then) {
    std::string json = R"({"PredicatState": ")";
    json.append(when).append(R"(", "NewCellState": ")").append(then).append("\"}");
    return json;
  }
  // A level of these entries; its CellInitializer starts them at the level's first frame.
  engine::SceneObject& LoadLevel(const std::vector<std::string>& entries) {
    std::string json = R"({"name": "Level", "components": [{"type": "CellInitializer"}],
        "children": [)";
    for (size_t i = 0; i < entries.size(); ++i) json.append(i ? ", " : "").append(entries[i]);
    json.append("]}");
    engine::SceneObject& level = Load(json);
    Step();
    return level;
  }

  EntityData& DataOf(const std::string& name) { return *Find(name)->GetComponent<EntityData>(); }
  UnlockState StateOf(const std::string& name) { return DataOf(name).CurrentData->State; }

  // Writes the progress file and reads it back into a fresh store, as the next start does.
  static void RestartStore() {
    ASSERT_TRUE(DataManager::SavePlayerPrefs());
    DataManager::ResetForTests();
    ASSERT_TRUE(DataManager::Init());
  }

  // An animator with the integer "State", which is all these objects drive.
  static void GiveStateParameter(engine::Animator& animator) {
    std::string error;
    animator.SetController(engine::AnimatorControllerParser::Parse(
        R"({"parameters": [{"name": "State", "type": "Int"}],
            "states": [{"name": "Any", "clip": {"length": 1, "loop": true}}],
            "defaultState": "Any"})",
        error));
    ASSERT_TRUE(error.empty()) << error;
  }

  size_t LinesWith(const std::string& fragment) {
    size_t count = 0;
    for (const auto& line : Log().lines)
      if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
  }
};

inline void PrintTo(UnlockState state, std::ostream* os) {
  *os << static_cast<int>(state);
}
