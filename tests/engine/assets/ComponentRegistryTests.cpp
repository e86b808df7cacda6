#include <gtest/gtest.h>

#include <string_view>

#include "engine/assets/ComponentRegistry.h"

namespace {

class Blinker : public engine::Component {};

}  // namespace

namespace island {

class Ticker : public engine::Component {};

}  // namespace island

namespace {

// Templates name a component by its class name alone, however the registration spells the type.
TEST(ComponentRegistry, ARegisteredClassIsCreatedByItsNameWithoutNamespaces) {
  engine::ComponentRegistry registry;
  SALTMERE_COMPONENT(registry, Blinker);
  SALTMERE_COMPONENT(registry, island::Ticker);

  const struct {
    std::string_view name;
    bool registered;
  } cases[] = {{"Blinker", true}, {"Ticker", true}, {"island::Ticker", false}, {"::Ticker", false}};
  for (const auto& c : cases) EXPECT_EQ(registry.Contains(c.name), c.registered) << c.name;

  EXPECT_NE(dynamic_cast<Blinker*>(registry.Create("Blinker").get()), nullptr);
  EXPECT_NE(dynamic_cast<island::Ticker*>(registry.Create("Ticker").get()), nullptr);
}

}  // namespace
