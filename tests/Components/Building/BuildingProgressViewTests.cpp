/*
 * Checks the paid-of-needed texts of a building's progress view. Init gets the full cost and what
 * is still owed, and each text shows the difference against the cost; AddValue then raises the
 * paid part of one kind. Texts are handed out in the order of the cost list.
 */
#include <gtest/gtest.h>

#include "Scripts/Components/Building/BuildingProgressView.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

class BuildingProgressViewTest : public GameFixture {
 protected:
  // A view with two texts, A and B.
  BuildingProgressView& View() {
    engine::SceneObject& root = Load(R"({"name": "Progress", "components": [
        {"type": "BuildingProgressView", "fields": {"Texts": [{"ref": "a"}, {"ref": "b"}]}}],
      "children": [
        {"name": "A", "components": [{"type": "Text", "id": "a"}]},
        {"name": "B", "components": [{"type": "Text", "id": "b"}]}]})");
    return *root.GetComponent<BuildingProgressView>();
  }
  std::string Shown(const char* name) {
    return Find(name)->GetComponent<engine::Text>()->GetText();
  }
};

TEST_F(BuildingProgressViewTest, EachNeededKindShowsWhatIsPaidOfItInItsOwnText) {
  BuildingProgressView& view = View();
  // WOOD needs 10 with 6 owed, so 4 are paid; CURRENCY owes all of its 1500, so 0 are paid, and
  // the cost is shortened to 1.5K.
  view.Init({{ResourceType::WOOD, 10}, {ResourceType::CURRENCY, 1500}},
            {{ResourceType::WOOD, 6}, {ResourceType::CURRENCY, 1500}});
  EXPECT_EQ(Shown("A"), "4/10");
  EXPECT_EQ(Shown("B"), "0/1.5K");
  view.AddValue(ResourceType::WOOD, 6);
  view.AddValue(ResourceType::METAL, 3);
  EXPECT_EQ(Shown("A"), "10/10");
  EXPECT_EQ(Shown("B"), "0/1.5K") << "a kind the cost does not name changes nothing";
}

TEST_F(BuildingProgressViewTest, MoreKindsThanTextsShowsWhatFitsAndSaysSo) {
  BuildingProgressView& view = View();
  // With nothing listed as owed, each kind counts as fully paid. GLASS, third in the list, finds
  // no text left.
  view.Init({{ResourceType::WOOD, 1}, {ResourceType::METAL, 2}, {ResourceType::GLASS, 3}}, {});
  EXPECT_EQ(Shown("A"), "1/1");
  EXPECT_EQ(Shown("B"), "2/2");
  EXPECT_TRUE(Log().Contains("has 2 texts for 3 needed kinds"));
}

}  // namespace
