#pragma once
// Runs a body in a forked child on its own preference store, which raises SIGKILL right after
// its `commit`th commit (counted from 1), and tells the parent how the child ended. The parent
// then reopens the file to see what a crash at that moment leaves behind:
//
//     store.reset();  // no connection to the file may cross the fork
//     for (int commit = 1;; ++commit) {
//         const ChildEnd end = RunKilledAfterCommit(file, commit, body);
//         ... reopen `file` and check it ...
//         if (end != ChildEnd::KilledAfterCommit) break;
//     }
//
// The body runs in the child: what it checks there is not reported, so it only does the work and
// the parent checks the file. The child leaves through _exit, running no destructor.

#include "engine/storage/PreferenceStore.h"

#include <filesystem>
#include <functional>

namespace qv::test {

enum class ChildEnd {
    BodyFinished,       // the body returned before the store's `commit`th commit
    KilledAfterCommit,  // killed right after that commit, inside the body
    Failed,             // could not fork, or the child ended otherwise (reported as a test failure)
};

ChildEnd RunKilledAfterCommit(const std::filesystem::path& storeFile, int commit,
                              const std::function<void(engine::PreferenceStore&)>& body);

}  // namespace qv::test
