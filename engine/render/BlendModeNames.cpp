/*
 * Keeps the blend mode names in a static constexpr table, so the returned span stays valid for the
 * whole run.
 */
#include "engine/render/BlendModeNames.h"

#include <array>

namespace engine {

namespace {

constexpr std::array kBlendModeNames{
    EnumEntry{"Alpha", static_cast<int64_t>(BlendMode::Alpha)},
    EnumEntry{"Additive", static_cast<int64_t>(BlendMode::Additive)},
};

}  // namespace

std::span<const EnumEntry> EnumEntries(BlendMode) {
  return kBlendModeNames;
}

}  // namespace engine
