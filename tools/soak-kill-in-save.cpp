// Preloaded into the game by tools/soak to kill it in the middle of a save. With
// SALTMERE_SOAK_KILL_AT_SAVE=K in the environment, the K-th step of a save file's write (the
// fsync of a pp.dat or gs.dat temporary, or a rename from one: the backup's or the final one)
// raises SIGKILL before the real call, so the temporary is on disk but never renamed into place,
// as when a phone's battery dies. Without the variable every call goes straight through.

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long KillAt() {
  static const long at = [] {
    const char* text = std::getenv("SALTMERE_SOAK_KILL_AT_SAVE");
    return text ? std::strtol(text, nullptr, 10) : 0L;
  }();
  return at;
}

// Only the game's own save files: the notifications file and the folder fsync do not count.
bool IsSaveTemporary(const char* path) {
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  return std::strncmp(name, "pp.dat.tmp-", 11) == 0 || std::strncmp(name, "gs.dat.tmp-", 11) == 0;
}

void CountSaveStep(const char* path) {
  static std::atomic<long> steps{0};
  if (IsSaveTemporary(path) && ++steps == KillAt()) ::raise(SIGKILL);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  if (KillAt() > 0) CountSaveStep(from);
  return real(from, to);
}

extern "C" int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  if (KillAt() > 0) {
    char link[32];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length > 0) {
      path[length] = '\0';
      CountSaveStep(path);
    }
  }
  return real(fd);
}
