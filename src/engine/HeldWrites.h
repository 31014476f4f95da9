#pragma once
#include "engine/PreferencesStore.h"

namespace engine {

// Holds a store's writes for as long as it lives (see
// PreferencesStore::HoldWrites): the game's frame, so that the store is
// written once a frame at the most, also when the frame is left by an
// exception.
class HeldWrites {
 public:
  // A missing store holds nothing.
  explicit HeldWrites(PreferencesStore* store) : _store(store) {
    if (_store) _store->HoldWrites();
  }
  ~HeldWrites() {
    if (_store) _store->ReleaseWrites();
  }
  HeldWrites(const HeldWrites&) = delete;
  HeldWrites& operator=(const HeldWrites&) = delete;

 private:
  PreferencesStore* _store;
};

}  // namespace engine
