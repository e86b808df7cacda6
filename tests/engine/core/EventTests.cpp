/*
 * Checks that an event stays well defined when its handlers add, remove or clear handlers while it
 * is being raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

TEST(EventTests, HandlersRunInOrderAndRemovalDuringARaiseSkipsTheRemovedOne) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  engine::Event<int>::HandlerId second = 0;
  event.Add([&](int value) {
    calls.push_back("first " + std::to_string(value));
    event.Remove(second);
    event.Add([&](int) { calls.emplace_back("added during the raise"); });
  });
  second = event.Add([&](int) { calls.emplace_back("second"); });
  event.Invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 7"}));

  calls.clear();
  // The first handler now removes an id that is already gone, which changes nothing, and adds
  // another late handler. That one waits for the next raise, so the late text appears once.
  event.Invoke(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 8", "added during the raise"}));
}

TEST(EventTests, ClearingFromAHandlerStopsTheRestAndUnknownIdsAreIgnored) {
  engine::Event<> event;
  int later = 0;
  event.Add([&] { event.Clear(); });
  event.Add([&] { ++later; });
  event.Remove(0);
  event.Remove(99);
  event.Invoke();
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
