#include "server/CommitQueue.h"

#include "clients/backend/SqlStatement.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv::server {

CommitQueue::CommitQueue(clients::BackendStore& backendStore) : store(backendStore) {}

// The first waiting thread that finds no batch under way runs all that wait, its own included;
// the others sleep until their job is done.
bool CommitQueue::Run(const std::function<void()>& work) {
    Job job;
    job.work = &work;
    std::unique_lock guard(lock);
    waiting.push_back(&job);
    while (!job.done) {
        if (leading) {
            finished.wait(guard);
            continue;
        }
        leading = true;
        const std::vector<Job*> batch = std::exchange(waiting, {});
        guard.unlock();
        RunBatch(batch);
        guard.lock();
        for (Job* done : batch) done->done = true;
        leading = false;
        finished.notify_all();
    }
    if (job.failure) std::rethrow_exception(job.failure);
    return job.committed;
}

void CommitQueue::RunBatch(const std::vector<Job*>& batch) {
    bool committed = false;
    try {
        store.InTransaction([&](sqlite3* db) {
            for (Job* job : batch) {
                clients::SqlStatement(db, "SAVEPOINT request").Run();
                try {
                    (*job->work)();
                } catch (...) {
                    job->failure = std::current_exception();
                    clients::SqlStatement(db, "ROLLBACK TO request").Run();
                }
                // A savepoint that cannot be ended fails the whole batch.
                clients::SqlStatement(db, "RELEASE request").Run();
            }
        });
        committed = true;
    } catch (const std::exception& error) {
        engine::log::Error("the store could not commit {} requests: {}", batch.size(), error.what());
    }
    for (Job* job : batch) job->committed = committed;
}

}  // namespace qv::server
