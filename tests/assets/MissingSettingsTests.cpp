#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace {

class MissingSettingsTest : public GameFixture {};

// A tray area, a pile or the character's interactor left without what it works on says so in
// one line naming it, its object and the setting, and the level goes on without it.
TEST_F(MissingSettingsTest, AComponentLeftWithoutWhatItWorksOnSaysSoOnce) {
  struct Case {
    std::string type;
    std::string field;
  };
  const std::vector<Case> cases = {{"InputOutputStorageRepresent", "_thisStorage"},
                                   {"GarbageStack", "_thisStorage"},
                                   {"PlayerInteractor", "_pathCreator"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const size_t before = Log().lines.size();
    Load(R"({"name": "Bare", "components": [{"type": ")" + c.type + R"("}]})");
    Step(3);
    ASSERT_EQ(Log().lines.size(), before + 1);
    EXPECT_EQ(Log().lines.back().text,
              "Error: " + c.type + " on Bare has no " + c.field + " set and does nothing");
  }
}

}  // namespace
