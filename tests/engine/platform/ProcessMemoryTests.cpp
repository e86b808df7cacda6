#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/ProcessMemory.h"

namespace {

TEST(ProcessMemory, ReadsTheResidentSetAndSeesItGrowWithTouchedMemory) {
  const int64_t before = engine::ResidentKilobytes();
  ASSERT_GT(before, 0);
  // Filling the vector touches every page, so the kernel counts them resident.
  constexpr int64_t kTouchedKilobytes = 64 * 1024;
  const std::vector<char> touched(static_cast<size_t>(kTouchedKilobytes) * 1024, 1);
  EXPECT_GE(engine::ResidentKilobytes() - before, kTouchedKilobytes / 2);
  EXPECT_EQ(touched.back(), 1);
}

}  // namespace
