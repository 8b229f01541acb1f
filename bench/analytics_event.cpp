// One analytics event sent in a frame, as the desktop writes it: the send method builds the
// event, the JSON-lines client formats it, and the next frame writes and flushes the line (with
// the file's rotation at 1 MiB coming round every few thousand events). Goal: under 50 us.
#include "clients/analytics/JsonLinesAnalytics.h"
#include "online/FirebaseManager.h"
#include "state/GameHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/GameSandbox.h"

#include <benchmark/benchmark.h>

namespace {

void OneAnalyticsEventSentInAFrame(benchmark::State& state) {
    qv::test::GameSandbox sandbox;
    qv::test::TempFolder folder;
    auto& analytics = sandbox.World().AddService<qv::clients::JsonLinesAnalytics>(folder / "analytics.jsonl");
    sandbox.UseClients(qv::ServiceClients{.backend = qv::GameHost::Backend(), .analytics = &analytics,
                                          .ads = qv::GameHost::Ads(), .notifications = qv::GameHost::Notifications(),
                                          .web = qv::GameHost::Web()});
    auto& firebase = sandbox.World().CreateObject("FirebaseManager").AddComponent<qv::FirebaseManager>();
    sandbox.Driver().StepFrames(2);  // the dependency check answers; the client starts
    for (auto _ : state) {
        firebase.SendUseItemEvent("skis", "3");
        sandbox.Driver().StepFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OneAnalyticsEventSentInAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
