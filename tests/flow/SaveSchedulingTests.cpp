#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/core/Time.h"
#include "flow/FlowScene.h"

namespace {

constexpr double kStart = 1'800'000'000.0;
constexpr float kFrame = 1.0f / 60.0f;

// Progress reaches the file while the game keeps running, without a trip to the background; the
// wall clock moves with the frames, so the test decides how much time goes by.
class SaveSchedulingTest : public FlowScene {
 protected:
  SaveSchedulingTest() {
    engine::Time::SetWallClock([this] { return now_; });
  }
  ~SaveSchedulingTest() override { engine::Time::SetWallClock({}); }

  void Play() {
    LoadIsland("Archipelago");
    // Whatever the start left to write is written before the test looks.
    Advance(DataManager::kSaveIntervalSeconds + DataManager::kSaveSettleSeconds);
    writes_ = 0;
  }
  // Plays `seconds` of frames on both clocks, counting the frames whose end finds the progress
  // file rewritten.
  void Advance(double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      now_ += kFrame;
      Step(1, kFrame);
      const std::string text = FileText();
      if (text != lastText_) ++writes_;
      lastText_ = text;
    }
  }
  std::string FileText() const {
    std::ifstream in(Folder() / "pp.dat", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int32_t SavedHutOwes() const {
    std::string error;
    const auto record = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
    if (!record) return -1;
    const auto saved = record->UnlockEntityDataList.Find(Hut().CurrentData().Hash);
    if (!saved || saved->RemainingInvestList.empty()) return -1;
    return saved->RemainingInvestList.front()->Count;
  }
  InvestEntityData& Hut() const { return *Find("HutPlot")->GetComponent<InvestEntityData>(); }
  void Pay(int32_t plastic) { Hut().SubtractResource(ResourceType::PLASTIC, plastic); }

  double now_ = kStart;
  int writes_ = 0;
  std::string lastText_;
};

TEST_F(SaveSchedulingTest, APaymentReachesTheFileWithinAMinuteWithoutTheBackground) {
  Play();
  ASSERT_EQ(SavedHutOwes(), 30);
  Pay(18);
  Advance(60.0);
  EXPECT_EQ(SavedHutOwes(), 12) << "a minute after the payment the file still lacks it";
  EXPECT_EQ(writes_, 1);
}

TEST_F(SaveSchedulingTest, ABurstOfPaymentsIsOneWriteAndTheNextChangeWaitsForTheInterval) {
  Play();
  for (int payment = 0; payment < 10; ++payment) {
    Pay(1);
    Advance(0.1);
  }
  Advance(DataManager::kSaveSettleSeconds);
  EXPECT_EQ(writes_, 1) << "ten payments in a second";
  EXPECT_EQ(SavedHutOwes(), 20);

  Pay(5);
  Advance(DataManager::kSaveSettleSeconds + 0.5);
  EXPECT_EQ(writes_, 1) << "a write follows the last one too soon";
  Advance(DataManager::kSaveIntervalSeconds);
  EXPECT_EQ(writes_, 2);
  EXPECT_EQ(SavedHutOwes(), 15);
}

}  // namespace
