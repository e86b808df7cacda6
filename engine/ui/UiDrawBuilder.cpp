#include "engine/ui/UiDrawBuilder.h"

namespace engine {

void UiDrawBuilder::Append(const Scene&, RenderFrame&) {}

}  // namespace engine
