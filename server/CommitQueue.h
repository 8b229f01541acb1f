#pragma once
// The one writer of the store, shared by every request thread: the requests that arrive while a
// commit is on its way to disk are run one after another in the next transaction, each in a
// savepoint of its own, and committed together. A request is answered only once the transaction
// holding it is on disk, so "Done" and every success still mean stored; a request that fails or
// is refused rolls back its own savepoint and nothing else. One disk flush then serves many
// requests instead of one.
//
//     const bool stored = queue.Run([&] { answer = routes.Serve(request); });
//     if (!stored) ...   // the commit failed: everything the work did is undone

#include "clients/backend/BackendStore.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace qv::server {

class CommitQueue final {
public:
    explicit CommitQueue(clients::BackendStore& store);

    // Runs `work` with the store to itself, inside the next shared transaction, and returns once
    // that transaction has ended: true when it is committed, false when the commit failed. What
    // `work` throws is rethrown here, after its savepoint was rolled back.
    bool Run(const std::function<void()>& work);

private:
    struct Job {
        const std::function<void()>* work = nullptr;
        std::exception_ptr failure;
        bool done = false;
        bool committed = false;
    };
    void RunBatch(const std::vector<Job*>& batch);

    clients::BackendStore& store;
    std::mutex lock;
    std::condition_variable finished;
    std::vector<Job*> waiting;
    bool leading = false;
};

}  // namespace qv::server
