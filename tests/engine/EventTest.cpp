/*
 * Checks that an event calls its handlers in order, that a token removes just its own handler, and
 * that the list may change during a raise.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Event, HandlersRunInSubscriptionOrderAndUnsubscribeByToken) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  const auto middle = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });

  event.Raise(1);
  event.Unsubscribe(middle);
  event.Raise(2);

  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Event, RaisingWithoutHandlersDoesNothingAndAHandlerMayUnsubscribeItself) {
  engine::Event<> event;
  event.Raise();  // no handler: nothing happens

  int calls = 0;
  engine::SubscriptionToken token = 0;
  // The token is captured by reference because Subscribe returns it only after the lambda has been
  // made.
  token = event.Subscribe([&] {
    ++calls;
    event.Unsubscribe(token);
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, 1);
}
