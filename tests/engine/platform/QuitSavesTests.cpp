#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/SdlEventTranslator.h"
#include "flow/FlowScene.h"

namespace {

class QuitTest : public FlowScene {};

// Closing the window must not lose what was played since the last trip to the background.
TEST_F(QuitTest, ClosingTheWindowSavesTheProgressBeforeTheGameStops) {
  engine::SdlEventTranslator translator(Engine(), {{540, 960}, {540, 960}});
  Start();
  StepUntil([&] { return Shown("MainScreen"); }, kLoadedFrames);
  DataManager::PlayerData()->CurrentLevel = 7;

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  translator.Translate(close);

  ASSERT_TRUE(translator.QuitRequested());
  std::string error;
  const auto saved = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->CurrentLevel, 7);
}

}  // namespace
