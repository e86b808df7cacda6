// Instantiates every input as a template under an inactive holder: the loader reads the JSON,
// creates the game's and the engine's components by type name, sets their fields, resolves the
// references and builds the shipped templates it nests by name. Nothing of the result is
// active, so no component's lifecycle runs; it is taken down before the next input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ErrorLine.h"
#include "Scripts/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

class TemplateLoader {
 public:
  TemplateLoader() {
    engine::RegisterEngineComponents(engine::ComponentRegistry::Global());
    RegisterGameComponents(engine::ComponentRegistry::Global());
    engine_.InstallService(std::make_unique<engine::AssetDatabase>(SALTMERE_SOURCE_ASSETS));
    holder_ = &engine_.GetScene().CreateObject("Holder");
    holder_->SetActive(false);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
  }

  void Load(std::string_view text) {
    errors_.clear();
    engine::Scene& scene = engine_.GetScene();
    engine::SceneObject* root =
        engine_.Service<engine::Templates>().InstantiateFromText(text, "fuzz", holder_);
    // A template that does not load says so in exactly one line.
    if (!root && errors_.size() != 1) std::abort();
    for (const std::string& error : errors_) fuzz::CheckErrorLine(error);
    if (root) scene.Destroy(*root);
    scene.FlushDestroyed();
    if (scene.Objects().size() != 1) std::abort();
  }

 private:
  engine::Engine engine_;
  engine::SceneObject* holder_ = nullptr;
  std::vector<std::string> errors_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TemplateLoader loader;
  loader.Load(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
