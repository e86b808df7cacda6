#include <gtest/gtest.h>

#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

using GEMP::Events;

class CustomUpdateTest : public GameFixture {};

TEST_F(CustomUpdateTest, TheTickComponentTurnsFramesIntoBusTicks) {
  Load(R"({"name": "Ticks", "components": [{"type": "CustomUpdate"}]})");
  BusRecorder bus;
  Step(1, 0.03f);  // one fixed step of 0.02 s, with 0.01 s carried over
  EXPECT_EQ(bus.Events(true),
            (std::vector<Events>{Events::FixedUpdate, Events::Update, Events::LateUpdate}));
  bus.Clear();
  Step(1, 0.01f);  // the carried 0.01 s completes the next step
  EXPECT_EQ(bus.Count(Events::FixedUpdate), 1);
  bus.Clear();
  Step(1, 0.005f);
  EXPECT_EQ(bus.Events(true), (std::vector<Events>{Events::Update, Events::LateUpdate}));
}

}  // namespace
