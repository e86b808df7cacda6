#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Multisampling.h"

namespace {

using engine::multisampling::ParseSampleCount;
using engine::multisampling::SamplesFor;

TEST(MultisamplingTest, ParsesOnlyTheCountsDriversOffer) {
  const struct {
    std::string text;
    std::optional<int> samples;
  } cases[] = {
      {"0", 0},
      {"2", 2},
      {"4", 4},
      {"8", 8},
      {"1", std::nullopt},
      {"3", std::nullopt},
      {"16", std::nullopt},
      {"-4", std::nullopt},
      {"04", std::nullopt},
      {"4 ", std::nullopt},
      {"", std::nullopt},
      {"four", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseSampleCount(c.text), c.samples) << '"' << c.text << '"';
}

TEST(MultisamplingTest, ChoosesFromTheRendererUnlessACountIsAsked) {
  const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
  const struct {
    std::optional<int> requested;
    std::string renderer;
    int samples;
  } cases[] = {
      {std::nullopt, llvmpipe, 0},
      {std::nullopt, "softpipe", 0},
      {std::nullopt, "Mesa DRI Software Rasterizer", 0},
      {std::nullopt, "Google SwiftShader", 0},
      {std::nullopt, "Mali-G78", 4},
      {std::nullopt, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 4},
      {std::nullopt, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4},
      // A driver that names nothing is taken for a GPU: a window without multisampling is the
      // fallback anyway, should it refuse.
      {std::nullopt, "", 4},
      // Asked for, a count holds on any renderer, so a software run can be measured with it.
      {4, llvmpipe, 4},
      {8, llvmpipe, 8},
      {0, "Mali-G78", 0},
      {2, "Adreno (TM) 650", 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SamplesFor(c.requested, c.renderer), c.samples)
        << c.renderer << " asked " << c.requested.value_or(-1);
}

}  // namespace
