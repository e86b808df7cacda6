#include "Scripts/Entities/Components/CellContent.h"

#include "Scripts/Entities/Components/NamedAsset.h"
#include "engine/assets/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Spin.h"

namespace {

// Degrees per second: a model on a card turns once in about 18 seconds.
constexpr float kContentSpin = 20.0f;

}  // namespace

engine::SceneObject* CreateCellContent(const std::string& name, engine::SceneObject& parent,
                                       std::string_view component,
                                       const engine::SceneObject& owner) {
  const auto loaded = LoadNamedTemplate(name, component, owner);
  if (!loaded) return nullptr;
  auto& templates = engine::Engine::Current().Service<engine::Templates>();
  engine::SceneObject* content = templates.Instantiate(*loaded, name, &parent);
  if (!content) return nullptr;
  // Its bodies are kinematic markers already: nothing falls out of the cell.
  content->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  auto& spin = content->AddComponent<engine::Spin>();
  spin.SetAxis({0.0f, 1.0f, 0.0f});
  spin.SetSpeed(kContentSpin);
  return content;
}
