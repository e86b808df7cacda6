#include <CLI/CLI.hpp>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/GameComponents.h"
#include "Scripts/Manager/DataManager.h"
#include "app/FrameTimes.h"
#include "app/OutputTarget.h"
#include "app/bot/Autoplay.h"
#include "app/bot/RunReport.h"
#include "engine/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Multisampling.h"
#include "engine/platform/PlatformLoop.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"

namespace {

struct Options {
  bool headless = false;
  bool autoplay = false;
  std::optional<int64_t> frames;
  std::string dataDir;
  std::string printSave;
  std::string screenshot;
  uint32_t seed = 1;
  std::string report;
  double backgroundEvery = 0.0;
  glm::ivec2 size{540, 960};
  // Nothing: what the renderer affords.
  std::optional<int> msaa;
  std::string frameTimes;
};

constexpr const char* kStartTemplate = "StartScene";
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

constexpr double kSecondsAway = 30.0;

std::atomic<bool> stopRequested = false;
std::atomic<int> stopSignal = 0;
// Wall-clock seconds the headless bot's game spent in the background, where no frames run.
double secondsAway = 0.0;

void RequestStop(int signal) {
  stopSignal = signal;
  stopRequested = true;
}

// The signal that stopped the run, by name; empty when none did.
std::string StopSignalName() {
  switch (stopSignal.load()) {
    case 0:
      return {};
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    default:
      return "signal " + std::to_string(stopSignal.load());
  }
}

// The whole text read as one number of type T; nothing when any of it is not part of one.
template <class T>
std::optional<T> NumberIn(std::string_view text) {
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, status] = std::from_chars(text.data(), last, value);
  if (status != std::errc() || end != last) return std::nullopt;
  return value;
}

// "WxH" with both sides in [kMinSide, kMaxSide]; nothing otherwise.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  auto side = [](std::string_view digits) -> std::optional<int> {
    const std::optional<int> value = NumberIn<int>(digits);
    if (!value || *value < kMinSide || *value > kMaxSide) return std::nullopt;
    return value;
  };
  const std::string_view whole(text);
  const std::optional<int> width = side(whole.substr(0, x));
  const std::optional<int> height = side(whole.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return glm::ivec2{*width, *height};
}

// The messages say what is expected instead of printing the range of a double.
std::string CheckFrameCount(const std::string& text) {
  const std::optional<int64_t> frames = NumberIn<int64_t>(text);
  return frames && *frames >= 0 ? std::string() : "expected a whole number of frames, 0 or more";
}

std::string CheckPositiveSeconds(const std::string& text) {
  const std::optional<double> seconds = NumberIn<double>(text);
  return seconds && *seconds > 0.0 && std::isfinite(*seconds)
             ? std::string()
             : "expected a number of seconds above 0";
}

std::string CheckSeed(const std::string& text) {
  return NumberIn<uint32_t>(text) ? std::string() : "expected a whole number from 0 to 4294967295";
}

// An empty name would silently mean "not given" (or the current folder).
std::string CheckNotEmpty(const std::string& text) {
  return text.empty() ? "expected a name, not an empty text" : std::string();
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

// A shipped asset that cannot be loaded stops the game as broken base data does: its one line
// has been logged, and the run ends with a failure after the frame under way.
void StopOnBrokenAssets(engine::Engine& engine) {
  engine.Service<engine::AssetDatabase>().SetBrokenAssetHandler(
      [&engine](const std::string&) { engine.Service<engine::Application>().Quit(1); });
}

bool StartGame(engine::Engine& engine) {
  StopOnBrokenAssets(engine);
  engine::RegisterEngineComponents(engine::ComponentRegistry::Global());
  RegisterGameComponents(engine::ComponentRegistry::Global());
  return engine.Service<engine::Templates>().Instantiate(kStartTemplate) != nullptr;
}

// The game asked to stop, as when it cannot load its data: the run ends with the game's exit
// code and without the way-out save.
bool GameQuit(engine::Engine& engine) {
  return engine.Service<engine::Application>().QuitRequested();
}
int GameExitCode(engine::Engine& engine) {
  return engine.Service<engine::Application>().ExitCode();
}

// Picks the folder for the save files: the one asked for, else the per-user default. False
// (with one line saying why) when it cannot be used.
bool OpenDataFolder(const Options& options) {
  std::string error;
  if (options.dataDir.empty() ? engine::DataFolder::UseDefault(error)
                              : engine::DataFolder::SetPath(options.dataDir, error))
    return true;
  std::cerr << "Cannot use the data folder "
            << (options.dataDir.empty() ? "(the per-user default)" : options.dataDir) << ": "
            << error << "\n";
  return false;
}

void RunFixedFrames(engine::Engine& engine, const std::optional<int64_t>& frames) {
  for (int64_t frame = 0; !stopRequested && !GameQuit(engine) && (!frames || frame < *frames);
       ++frame)
    engine.Frame(kHeadlessStep);
}

// However the run ends, the game stops as a phone app does on its way out: the application
// pauses, so the progress is saved (closing the window does this already). A run of no frames
// never started the game, so there is nothing to leave and nothing to save.
void Leave(engine::Engine& engine) {
  if (engine::Time::FrameCount() > 0) engine.SetApplicationPaused(true);
}

// A run whose progress was not saved at the end must not look like a success; the save itself
// has already logged why.
int ExitCode() {
  return DataManager::LastSaveFailed() ? 1 : 0;
}

// One line and false when file must not be written (see output_target::Refusal).
bool MayWrite(const std::string& what, const std::string& file) {
  const std::string refusal = output_target::Refusal(file);
  if (refusal.empty()) return true;
  std::cerr << "Cannot write " << what << file << ": " << refusal << "\n";
  return false;
}

// Checked before the run, so that it is not lost at its end, and again before writing: the
// game's own files may have been created since.
bool MayWriteOutputs(const Options& options) {
  return (options.report.empty() || MayWrite("the report ", options.report)) &&
         (options.frameTimes.empty() || MayWrite("the frame times ", options.frameTimes)) &&
         (options.screenshot.empty() || MayWrite("", options.screenshot));
}

// The last drawn frame, read back from the GL context, as a PNG file.
bool SaveScreenshot(engine::Engine& engine, const std::string& file) {
  if (!MayWrite("", file)) return false;
  engine::PixelImage image;
  if (!engine.Service<engine::RenderSystem>().Backend().ReadPixels(image)) {
    std::cerr << "Cannot write " << file << ": no frame was drawn\n";
    return false;
  }
  std::string error;
  if (engine::PngFile::Write(file, image, error)) return true;
  std::cerr << error << "\n";
  return false;
}

bool WriteReport(const std::string& file, const std::string& text) {
  if (!MayWrite("the report ", file)) return false;
  std::string error;
  if (engine::SafeFile::Write(file, text + "\n", {}, error)) return true;
  std::cerr << "Cannot write the report " << file << ": " << error << "\n";
  return false;
}

// As a phone app does when the player switches away: it pauses (and saves), time passes
// without frames, and it comes back.
void GoAwayAndBack(engine::Engine& engine) {
  engine.SetApplicationPaused(true);
  secondsAway += kSecondsAway;
  engine.SetApplicationPaused(false);
}

// The bot plays headless until the chain is done, it is stuck or the frames run out; the wall
// clock follows game time (plus any time spent in the background) so the pay-in delays and
// machine cycles keep pace with it. The engine draws or not, as its caller set it up.
int PlayAutoplayHeadless(engine::Engine& engine, const Options& options) {
  const auto began = std::chrono::steady_clock::now();
  engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime() + secondsAway; });
  if (!StartGame(engine)) return 1;
  Autoplay& bot = engine.GetScene().CreateObject("Autoplay").AddComponent<Autoplay>();
  bot.SetSeed(options.seed);
  double nextAway = options.backgroundEvery;
  for (int64_t frame = 0; !stopRequested && !GameQuit(engine) && !bot.ChainComplete() &&
                          !bot.GaveUp() && (!options.frames || frame < *options.frames);
       ++frame) {
    engine.Frame(kHeadlessStep);
    if (nextAway > 0.0 && bot.PlayedSeconds() >= nextAway) {
      GoAwayAndBack(engine);
      nextAway += options.backgroundEvery;
    }
  }
  if (GameQuit(engine)) return GameExitCode(engine);
  bot.Conclude();
  Leave(engine);
  std::cout << bot.Summary();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
  const std::string signal = StopSignalName();
  const bool reported =
      options.report.empty() ||
      WriteReport(options.report, run_report::Write(bot, options.seed, wall.count(), signal));
  if (!bot.ChainComplete()) {
    if (signal.empty())
      std::cerr << bot.WhereStuck();
    else
      std::cerr << "stopped by " << signal << " after " << bot.PlayedSeconds() << " s of play\n";
    return 1;
  }
  return reported ? ExitCode() : 1;
}

// No window and no GL: the null renderer, as in tests.
int RunHeadless(const Options& options) {
  engine::Engine engine;
  if (options.autoplay) return PlayAutoplayHeadless(engine, options);
  if (!StartGame(engine)) return 1;
  RunFixedFrames(engine, options.frames);
  if (GameQuit(engine)) return GameExitCode(engine);
  Leave(engine);
  return ExitCode();
}

// A real window, or with --headless an offscreen one whose frames are drawn for a screenshot.
int RunWithWindow(const Options& options) {
  std::string error;
  // Declared before the engine so the GL context outlives the renderer that uses it.
  const std::unique_ptr<engine::Window> window =
      engine::Window::Create({.size = options.size,
                              .offscreen = options.headless,
                              .resizable = !options.headless,
                              .samples = options.msaa},
                             error);
  if (!window) {
    std::cerr << error << "\n";
    return 1;
  }
  engine::Engine engine({.headless = options.headless});
  engine.Service<engine::RenderSystem>().SetBackend(std::make_unique<engine::GlesRenderBackend>());

  bool lastFrameKept = true;
  if (options.headless && options.autoplay) {
    const glm::ivec2 drawable = window->DrawableSize();
    engine.Service<engine::Screen>().SetSize(drawable.x, drawable.y);
    const int played = PlayAutoplayHeadless(engine, options);
    // The picture of where the bot ended, stuck or done, is what a report of its run wants.
    const bool shot = SaveScreenshot(engine, options.screenshot);
    return played != 0 ? played : (shot ? 0 : 1);
  }
  if (options.headless) {
    const glm::ivec2 drawable = window->DrawableSize();
    engine.Service<engine::Screen>().SetSize(drawable.x, drawable.y);
    if (!StartGame(engine)) return 1;
    RunFixedFrames(engine, options.frames);
    if (GameQuit(engine)) return GameExitCode(engine);
    Leave(engine);
  } else {
    engine::PlatformLoop loop(engine, *window);
    if (!StartGame(engine)) return 1;
    // Watching the bot: it plays in the window at the real pace.
    if (options.autoplay) engine.GetScene().CreateObject("Autoplay").AddComponent<Autoplay>();
    FrameTimes times;
    engine::PlatformLoop::Settings settings{.frames = options.frames,
                                            .interrupted = &stopRequested};
    if (!options.frameTimes.empty())
      settings.beforeSwap = [&](auto began) { times.Record(engine, began); };
    lastFrameKept = loop.Run(settings) == engine::PlatformLoop::Stop::FramesDone;
    if (!options.frameTimes.empty() &&
        (!MayWrite("the frame times ", options.frameTimes) || !times.Write(options.frameTimes)))
      return 1;
    if (GameQuit(engine)) return GameExitCode(engine);
    if (lastFrameKept) Leave(engine);
  }
  if (options.screenshot.empty()) return ExitCode();
  if (!lastFrameKept) {
    std::cerr << "Cannot write " << options.screenshot
              << ": the window closed before the last of --frames\n";
    return 1;
  }
  return SaveScreenshot(engine, options.screenshot) ? ExitCode() : 1;
}

int Run(const Options& options) {
  if (!options.printSave.empty()) return PrintSave(options.printSave);
  if (!OpenDataFolder(options) || !MayWriteOutputs(options)) return 1;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  if (options.headless && options.screenshot.empty()) return RunHeadless(options);
  return RunWithWindow(options);
}

}  // namespace

// An exception that escapes is a fault: terminate reports it and the core shows where.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  CLI::App app{"Saltmere: clean up a chain of islands."};
  Options options;
  std::string size;
  app.add_flag("--headless", options.headless,
               "No window and no audio device; fixed 1/60 s frames as fast as possible");
  app.add_flag("--autoplay", options.autoplay,
               "The bot plays the island chain; headless it prints one line per island and exits "
               "0 once the chain is done");
  app.add_option("--seed", options.seed,
                 "With --autoplay: seeds the bot's pauses and the wobble of its stick (default 1)")
      ->check(CheckSeed, "N");
  app.add_option("--report", options.report,
                 "With --autoplay --headless: write the run's report (islands, samples) as JSON "
                 "to FILE")
      ->check(CheckNotEmpty, "FILE");
  app.add_option("--background-every", options.backgroundEvery,
                 "With --autoplay --headless: go to the background and back every SECONDS of "
                 "game time")
      ->check(CheckPositiveSeconds, "SECONDS");
  app.add_option("--frames", options.frames, "Stop after this many frames")
      ->check(CheckFrameCount, "N");
  app.add_option("--size", size, "Window size in pixels, WxH (default 540x960)")
      ->check(
          [](const std::string& text) {
            return ParseSize(text) ? std::string()
                                   : "expected WxH, each side from " + std::to_string(kMinSide) +
                                         " to " + std::to_string(kMaxSide);
          },
          "WxH");
  app.add_option("--msaa", options.msaa,
                 "Samples per pixel for smooth edges: 0, 2, 4 or 8 (default 4 on a GPU, 0 on a "
                 "software rasteriser)")
      ->check(
          [](const std::string& text) {
            return engine::multisampling::ParseSampleCount(text)
                       ? std::string()
                       : std::string("expected 0, 2, 4 or 8 samples per pixel");
          },
          "N");
  app.add_option("--screenshot", options.screenshot,
                 "After the last frame, write what the screen shows to this PNG file")
      ->check(CheckNotEmpty, "FILE");
  app.add_option("--frame-times", options.frameTimes,
                 "In a window: write each frame's work before the buffer swap, in milliseconds, "
                 "one a line, to FILE")
      ->check(CheckNotEmpty, "FILE")
      ->excludes("--headless");
  app.add_option("--data-dir", options.dataDir, "Folder for the save files")
      ->check(CheckNotEmpty, "DIR");
  app.add_option("--print-save", options.printSave, "Print the progress file FILE as JSON and exit")
      ->check(CheckNotEmpty, "FILE");
  CLI11_PARSE(app, argc, argv);
  if (!size.empty()) options.size = *ParseSize(size);
  return Run(options);
}
