#include "engine/ui/UiFrameContributor.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiDrawBuilder.h"

namespace engine {

void UiFrameContributor::Contribute(RenderFrame& frame) {
  UiDrawBuilder::Append(engine_.GetScene(), frame);
}

}  // namespace engine
