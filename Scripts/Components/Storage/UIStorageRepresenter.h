#pragma once

#include <cstdint>

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class InputOutputStorageRepresent;

// The sign over a tray: the sprite of the kind the area moves and its item count ("3", or
// "3/10" with _showMaxSize), and with _hideOnEmpty the bubble only while the tray holds
// something. It looks up the sprite and writes the text only when they change. The bubble
// should not hold this component, or hiding it would stop the updates that show it again.
class UIStorageRepresenter : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  engine::Ref<engine::Text> Text;
  engine::Ref<engine::Image> Image;

 protected:
  void OnUpdate() override;

 private:
  void ShowSprite(ResourceType type);
  void ShowCount(int32_t count, int32_t maxSize);

  engine::Ref<InputOutputStorageRepresent> _representor;
  bool _showMaxSize = false;
  bool _hideOnEmpty = false;
  engine::Ref<engine::SceneObject> _bubbleParent;

  // What the widgets show; nothing has been shown while _shown is false.
  bool _shown = false;
  ResourceType _shownType = ResourceType::NONE;
  int32_t _shownCount = 0;
  int32_t _shownMaxSize = 0;
};
