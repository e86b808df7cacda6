/*
 * Pins the name tables of the engine's enumerations to a list written out by hand. Each case pairs
 * the table an enumeration supplies with the names and numbers expected of it, and one loop
 * compares the two. The comparison covers order and count too, so a value that is added, removed,
 * renamed or moved in a table fails until the list here agrees.
 */
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorTransition.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Text.h"

namespace {

// Templates and animator files name these values; the names and the numbers they stand for
// never change.
struct EngineEnumCase {
  std::string_view enumeration;
  // A view only: the table behind it has to outlive the case.
  std::span<const engine::EnumEntry> table;
  std::vector<std::pair<std::string_view, int64_t>> stored;
};

template <class E>
std::span<const engine::EnumEntry> TableOf() {
  // The value E{} merely picks the overload by its type. The unqualified call is found through the
  // namespace of E, so the enumeration and its EnumEntries must share one.
  return EnumEntries(E{});
}

TEST(EnumNamesTest, EngineNameTablesKeepTheNamesTemplatesUse) {
  using namespace engine;
  const std::vector<EngineEnumCase> cases = {
      {"TextAlignment",
       TableOf<TextAlignment>(),
       {{"UpperLeft", 0},
        {"UpperCenter", 1},
        {"UpperRight", 2},
        {"MiddleLeft", 3},
        {"MiddleCenter", 4},
        {"MiddleRight", 5},
        {"LowerLeft", 6},
        {"LowerCenter", 7},
        {"LowerRight", 8}}},
      {"FillMethod",
       TableOf<FillMethod>(),
       {{"None", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Radial360", 3}}},
      {"CanvasRenderMode", TableOf<CanvasRenderMode>(), {{"ScreenSpace", 0}, {"WorldSpace", 1}}},
      {"TweenLoop", TableOf<TweenLoop>(), {{"None", 0}, {"Loop", 1}, {"PingPong", 2}}},
      {"AudioRolloffMode", TableOf<AudioRolloffMode>(), {{"Logarithmic", 0}, {"Linear", 1}}},
      {"Projection", TableOf<Projection>(), {{"Perspective", 0}, {"Orthographic", 1}}},
      {"BlendMode", TableOf<BlendMode>(), {{"Alpha", 0}, {"Additive", 1}}},
      {"ParticleShape", TableOf<ParticleShape>(), {{"Point", 0}, {"Sphere", 1}, {"Cone", 2}}},
      {"SimulationSpace", TableOf<SimulationSpace>(), {{"Local", 0}, {"World", 1}}},
      {"AnimatorParameterType",
       TableOf<AnimatorParameterType>(),
       {{"Int", 0}, {"Float", 1}, {"Bool", 2}, {"Trigger", 3}}},
      {"AnimatorConditionMode",
       TableOf<AnimatorConditionMode>(),
       {{"Greater", 0},
        {"Less", 1},
        {"Equals", 2},
        {"NotEqual", 3},
        {"True", 4},
        {"False", 5},
        {"Trigger", 6}}},
  };
  for (const EngineEnumCase& c : cases) {
    SCOPED_TRACE(c.enumeration);
    std::vector<std::pair<std::string_view, int64_t>> table;
    // Entries are copied into pairs because these compare as a whole and print readably when a
    // table differs.
    for (const engine::EnumEntry& e : c.table) table.emplace_back(e.name, e.value);
    EXPECT_EQ(table, c.stored);
  }
}

}  // namespace
