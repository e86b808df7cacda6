/*
 * Picks the window's samples per pixel: an explicit request wins, otherwise the renderer's name
 * decides.
 */
#include "engine/platform/Multisampling.h"

#include <algorithm>
#include <array>

namespace engine::multisampling {

std::optional<int> ParseSampleCount(std::string_view text) {
  constexpr std::array<std::string_view, 4> kCounts{"0", "2", "4", "8"};
  // The whole text must match, so "04" or "4x" gives nothing; each entry is a single digit, so its
  // first character minus '0' is its value.
  for (const std::string_view count : kCounts)
    if (text == count) return count[0] - '0';
  return std::nullopt;
}

bool IsSoftwareRenderer(std::string_view renderer) {
  // Mesa: "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", the classic "Software Rasterizer";
  // Google's SwiftShader on machines without a GPU.
  constexpr std::array<std::string_view, 4> kMarks{"llvmpipe", "softpipe", "Software Rasterizer",
                                                   "SwiftShader"};
  return std::ranges::any_of(kMarks, [renderer](std::string_view mark) {
    return renderer.find(mark) != std::string_view::npos;
  });
}

int SamplesFor(std::optional<int> requested, std::string_view renderer) {
  // A request of 0 is still a request: it turns multisampling off on a GPU too.
  if (requested) return *requested;
  return IsSoftwareRenderer(renderer) ? 0 : kOnGpu;
}

}  // namespace engine::multisampling
