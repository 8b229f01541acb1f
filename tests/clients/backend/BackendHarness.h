#pragma once
// One backend under test with its store, its injected clock and a way to let a frame pass, so
// that the same suite runs against every backend the game can use.

#include "clients/backend/BackendClient.h"
#include "clients/backend/BackendStore.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv::test {

class BackendHarness {
public:
    virtual ~BackendHarness() = default;

    virtual clients::BackendClient& Client() = 0;
    // The records behind the client, for seeding and for checking what was stored.
    virtual clients::BackendStore& Store() = 0;
    // Lets one frame pass: answers due by then are delivered.
    virtual void Pump() = 0;
    virtual void SetReachable(bool reachable) = 0;
    // Closes the backend and opens it again on the same file.
    virtual void Restart() = 0;

    // The backend's clock, a UTC stamp in milliseconds.
    std::int64_t nowMs = 1'800'000'000'000;  // 2027-01-15T08:00:00Z

    static clients::BackendStore::Options OptionsFor(const std::filesystem::path& file, const std::int64_t& nowMs);

protected:
    TempFolder folder;
};

using HarnessFactory = std::function<std::unique_ptr<BackendHarness>()>;

std::unique_ptr<BackendHarness> MakeEmbeddedHarness();
// The HTTP client against the server library in this process, on 127.0.0.1 at a free port.
std::unique_ptr<BackendHarness> MakeHttpHarness();

// Calls `start` with a callback that records its arguments, checks that nothing is answered
// inside the call, then lets frames pass until the answer arrives, exactly once.
template <class... T, class Start>
std::tuple<T...> Await(BackendHarness& harness, Start&& start) {
    std::optional<std::tuple<T...>> answer;
    int calls = 0;
    start([&](const T&... args) {
        ++calls;
        answer.emplace(args...);
    });
    EXPECT_EQ(calls, 0) << "answered inside the call";
    for (int round = 0; round < 400 && !answer; ++round) harness.Pump();
    harness.Pump();
    EXPECT_EQ(calls, 1);
    return answer.value_or(std::tuple<T...>{});
}

}  // namespace qv::test
