#pragma once

#include <span>

#include "engine/core/EnumEntries.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Lets templates name a blend mode ("Alpha", "Additive").
std::span<const EnumEntry> EnumEntries(BlendMode);

}  // namespace engine
