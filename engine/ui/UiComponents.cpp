/*
 * Enters the interface components in the registry it is given, one line for each class, and keeps
 * no state of its own.
 */
#include "engine/ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Spin.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
  // A new interface component needs its header above and a line here. The class itself supplies
  // the registered name, so renaming a class also changes the name it is found by.
  SALTMERE_COMPONENT(registry, Button);
  SALTMERE_COMPONENT(registry, Canvas);
  SALTMERE_COMPONENT(registry, GridLayoutGroup);
  SALTMERE_COMPONENT(registry, Image);
  SALTMERE_COMPONENT(registry, RawImage);
  SALTMERE_COMPONENT(registry, RectTransform);
  SALTMERE_COMPONENT(registry, ScaleTween);
  SALTMERE_COMPONENT(registry, ScrollRect);
  SALTMERE_COMPONENT(registry, ScrollSnap);
  SALTMERE_COMPONENT(registry, Scrollbar);
  SALTMERE_COMPONENT(registry, Slider);
  SALTMERE_COMPONENT(registry, Spin);
  SALTMERE_COMPONENT(registry, Text);
}

}  // namespace engine
