#pragma once

#include <optional>
#include <string_view>

namespace engine::multisampling {

// Smooth edges cost little on a GPU; on a software rasteriser every sample is shaded by the CPU,
// and four of them would blow the drawn frame's budget several times over.
constexpr int kOnGpu = 4;

// "0", "2", "4" or "8" samples per pixel (what drivers offer); nothing for any other text.
std::optional<int> ParseSampleCount(std::string_view text);

// True for Mesa's llvmpipe and softpipe and the other CPU renderers, from the GL_RENDERER text.
bool IsSoftwareRenderer(std::string_view renderer);

// Samples per pixel the window uses: the count asked for, else kOnGpu on a GPU and none on a
// software rasteriser.
int SamplesFor(std::optional<int> requested, std::string_view renderer);

}  // namespace engine::multisampling
