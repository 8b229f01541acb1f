#pragma once
// What only tests may do to a preference store: hook a call right after each transaction that
// reached its file (a kill there shows what a crash right after a commit leaves behind).

#include "engine/storage/PreferenceStore.h"

#include <functional>
#include <utility>

namespace engine {

class PreferenceStoreTestAccess final {
public:
    PreferenceStoreTestAccess() = delete;

    // Replaces the hook; an empty function removes it.
    static void SetAfterCommit(PreferenceStore& store, std::function<void()> hook) {
        store.afterCommit = std::move(hook);
    }
};

}  // namespace engine
