#pragma once

#include <cstdint>

namespace engine {

// What this process holds in physical memory now, in KiB (the kernel's resident set); 0 where
// the system does not say.
int64_t ResidentKilobytes();

}  // namespace engine
