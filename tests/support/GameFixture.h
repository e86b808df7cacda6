#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Scripts/GameComponents.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/platform/DataFolder.h"
#include "support/SceneFixture.h"
#include "support/StaticServices.h"
#include "support/TempFolder.h"

// Base for tests of the game's components: a SceneFixture that also brings up what a component
// finds when the game runs, so a test needs only its own template:
//   - fresh static services (bus, data store, ledger, sound library, screen switch, timers);
//   - every game component registered under the name templates use;
//   - a data folder of the test's own, removed afterwards;
//   - with Store::Loaded (the default), the store as the loading screen leaves it: the base data
//     of the real assets, a new progress record and settings (saved in that folder), and the
//     ledger on that record. Store::Empty leaves the store unloaded, for tests of the loading
//     itself and of what a component does before it.
// The engine is headless: null renderer and audio, input fed by the test.
//
//   class BeaconTest : public GameFixture {};
//   TEST_F(BeaconTest, GlowsOnceLit) {
//     Beacon& beacon = *Load(R"({"name": "B", "components": [
//         {"type": "Beacon", "fields": {"Hash": "b1"}}]})").GetComponent<Beacon>();
//     beacon.Light();
//     StepUntil([&] { return beacon.Glowing(); }, 30);
//     ...
//   }
//
// Teardown destroys the scene first and then fails the test when anything is still subscribed
// to the bus: a component that subscribes must remove itself when destroyed, or the bus calls
// freed memory later.
class GameFixture : public SceneFixture {
 protected:
  enum class Store { Loaded, Empty };

  explicit GameFixture(Store store = Store::Loaded) {
    engine::DataFolder::SetPath(folder_.Path());
    ResetStaticServices();
    RegisterGameComponents(Registry());
    if (store == Store::Loaded) LoadStore();
  }
  ~GameFixture() override {
    DestroyEngine();
    ExpectNoListenersLeft();
    ResetStaticServices();
  }

  // The data folder of this test (save files, notifications, analytics).
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  // Ends the run as a process exit does and starts an empty one on the same data folder: the
  // scene goes (failing the test on listeners left behind), the static services start afresh,
  // and only the files remain.
  void RestartProcess() {
    DestroyEngine();
    ExpectNoListenersLeft();
    ResetStaticServices();
    CreateEngine();
  }

 private:
  void LoadStore() {
    const size_t before = Log().lines.size();
    if (!DataManager::Init()) {
      const std::string error =
          Log().lines.size() > before ? Log().lines.back().text : "no error line was logged";
      ADD_FAILURE() << "the data store did not load: " << error;
      throw LoadFailed(error);
    }
    ResourceManager::Init();
  }

  static void ExpectNoListenersLeft() {
    std::vector<std::string> left;
    for (const std::type_index& type : GEMP::ListenerTypesForTests())
      left.push_back(ReadableName(type));
    if (left.empty()) return;
    std::sort(left.begin(), left.end());
    std::string names;
    for (const std::string& name : left) names += (names.empty() ? "" : ", ") + name;
    ADD_FAILURE() << left.size()
                  << " listener(s) still on the bus after the scene was destroyed: " << names
                  << " (remove them in OnDestroy or the destructor)";
  }
  static std::string ReadableName(const std::type_index& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
  }

  TempFolder folder_{"saltmere-game"};
};
