/*
 * Splits into a child that runs the body on its own store and a parent that waits for it. Nothing
 * but the wait status and the store's file comes back, since the child's changes to memory stay in
 * its own copy.
 */
#include "tests/support/RunKilledAfterCommit.h"

#include "tests/support/PreferenceStoreTestAccess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {
namespace {

constexpr int kBodyFinished = 0;

[[noreturn]] void RunChild(const std::filesystem::path& storeFile, int commit,
                           const std::function<void(engine::PreferenceStore&)>& body) {
    engine::PreferenceStore store(storeFile);
    int commits = 0;
    engine::PreferenceStoreTestAccess::SetAfterCommit(store, [&commits, commit] {
        // SIGKILL cannot be caught, so nothing is flushed or unwound. With commit = 3 the first
        // two commits pass and the third ends the child.
        if (++commits == commit) std::raise(SIGKILL);
    });
    body(store);
    // Also skips exit handlers and stdio buffers copied from the parent, which would otherwise
    // print its pending output twice.
    _exit(kBodyFinished);
}

}  // namespace

ChildEnd RunKilledAfterCommit(const std::filesystem::path& storeFile, int commit,
                              const std::function<void(engine::PreferenceStore&)>& body) {
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return ChildEnd::Failed;
    }
    if (child == 0) RunChild(storeFile, commit, body);

    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "the child of commit " << commit << " could not be waited for";
        return ChildEnd::Failed;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ChildEnd::KilledAfterCommit;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kBodyFinished) return ChildEnd::BodyFinished;
    ADD_FAILURE() << "the child of commit " << commit << " ended otherwise (status " << status << ")";
    return ChildEnd::Failed;
}

}  // namespace qv::test
