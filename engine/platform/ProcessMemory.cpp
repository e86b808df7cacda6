/*
 * Reads the second field of /proc/self/statm, a page count, and scales it: 2560 pages of 4096
 * bytes give 10240 KiB.
 */
#include "engine/platform/ProcessMemory.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

int64_t ResidentKilobytes() {
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  long pages = 0, resident = 0;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? static_cast<int64_t>(resident) * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace engine
