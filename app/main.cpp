#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "Scripts/GameComponents.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"

namespace {

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;
  std::string dataDir;
  std::string printSave;
};

constexpr const char* kStartTemplate = "StartScene";
constexpr float kHeadlessStep = 1.0f / 60.0f;

std::atomic<bool> stopRequested = false;

void RequestStop(int) {
  stopRequested = true;
}

// The deciphered progress record as JSON on standard output.
int PrintSave(const std::string& file) {
  std::string error;
  auto record = DataManager::ReadPlayerPrefsFile(file, error);
  if (!record) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << engine::JsonRecord::Write(*record) << "\n";
  return 0;
}

int Run(const Options& options) {
  if (!options.printSave.empty()) return PrintSave(options.printSave);
  if (!options.dataDir.empty() && !engine::DataFolder::SetPath(options.dataDir)) {
    std::cerr << "Cannot use the data folder " << options.dataDir << "\n";
    return 1;
  }
  if (!options.headless) std::cerr << "This build has no window yet; running headless.\n";

  engine::Engine engine;
  engine::RegisterEngineComponents(engine::ComponentRegistry::Global());
  RegisterGameComponents(engine::ComponentRegistry::Global());
  if (!engine.Service<engine::Templates>().Instantiate(kStartTemplate)) return 1;

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  for (int64_t frame = 0; !stopRequested && (!options.frames || frame < *options.frames); ++frame)
    engine.Frame(kHeadlessStep);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Saltmere: clean up a chain of islands."};
  Options options;
  app.add_flag("--headless", options.headless,
               "No window and no audio device; fixed 1/60 s frames as fast as possible");
  app.add_option("--frames", options.frames, "Stop after this many frames")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--data-dir", options.dataDir, "Folder for the save files");
  app.add_option("--print-save", options.printSave,
                 "Print the progress file FILE as JSON and exit");
  CLI11_PARSE(app, argc, argv);
  return Run(options);
}
