#include "engine/platform/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace engine {

int64_t ResidentKilobytes() {
  // A stream, unlike fscanf, fails on a number out of range.
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0;
  int64_t resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace engine
