#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Token returned by Event::Subscribe; pass it back to Unsubscribe.
using SubscriptionToken = std::uint64_t;

// A multicast event: handlers run synchronously, in subscription order.
// Raising works on a snapshot, so a handler may subscribe or unsubscribe
// while the event is being raised; the change takes effect on the next raise.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionToken Subscribe(Handler handler) {
    const SubscriptionToken token = ++_lastToken;
    _handlers.push_back({token, std::move(handler)});
    return token;
  }

  void Unsubscribe(SubscriptionToken token) {
    std::erase_if(_handlers, [token](const Entry& e) { return e.token == token; });
  }

  // Drops every handler; tokens handed out before stay unique, so an old
  // token can never remove a handler subscribed later.
  void UnsubscribeAll() { _handlers.clear(); }

  void Raise(Args... args) const {
    if (_handlers.empty()) return;
    const std::vector<Entry> snapshot = _handlers;
    for (const Entry& entry : snapshot) entry.handler(args...);
  }

 private:
  struct Entry {
    SubscriptionToken token;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  SubscriptionToken _lastToken = 0;
};

}  // namespace engine
