/*
 * Passes the frame straight to the draw builder, keeping no state.
 */
#include "engine/ui/UiFrameContributor.h"

#include "engine/ui/UiDrawBuilder.h"

namespace engine {

void UiFrameContributor::Contribute(RenderFrame& frame) {
  UiDrawBuilder::Append(frame);
}

}  // namespace engine
