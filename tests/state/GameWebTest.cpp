// The web as game code reaches it: GameHost's web client, advanced by the world, at time scale 0
// and through a freeze, with the answer reaching a waiting routine in the first frame after.
#include "state/GameHost.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/ComponentOf.h"
#include "engine/core/Routine.h"
#include "engine/web/WebClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

namespace qv {
namespace {

// A game routine in the way the score-server calls are written: post a form, wait on the
// request, read the answer.
class ScorePoster final : public engine::ComponentOf<ScorePoster> {
public:
    void Post(std::string url) { StartRoutine(PostScore(std::move(url))); }

    std::shared_ptr<engine::WebRequest> request;
    std::string answer;
    std::int64_t answeredInFrame = -1;

private:
    engine::Routine PostScore(std::string url) {
        request = GameHost::Web()->PostForm(url, {{"table", "Global"}, {"id", "PF-42"}, {"score", "1200"}});
        co_await request;
        answer = request->Succeeded() ? request->Text() : "failed: " + request->Error();
        answeredInFrame = world().time().frameCount;
    }
};

class GameWebTest : public test::GameTest {
protected:
    void SetUp() override {
        peer.Server().Post("/postscore.php", [this](const httplib::Request& req, httplib::Response& res) {
            {
                const std::lock_guard lock(mutex);
                received = req.body;
            }
            gate.Wait();
            res.set_content("Done", "text/plain");
        });
        // The sandbox's client outlives the peer: no connection is kept for it to close.
        peer.Server().set_keep_alive_max_count(1);
        peer.Start();
        poster = &sandbox.World().CreateObject("Poster").AddComponent<ScorePoster>();
        sandbox.Driver().StepFrame();
    }
    std::string Received() {
        const std::lock_guard lock(mutex);
        return received;
    }
    // Steps (frozen) frames until the request is done, waiting on its socket between them.
    bool StepUntilDone(int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !poster->request->IsDone(); ++i) {
            sandbox.Web().Wait(50);
            sandbox.Driver().StepFrame();
        }
        return poster->request->IsDone();
    }

    test::LoopbackHttpServer peer;
    test::Gate gate;  // after the peer, so it opens before the peer stops
    std::mutex mutex;
    std::string received;
    ScorePoster* poster = nullptr;
};

TEST_F(GameWebTest, AFormPostGoesOnAtTimeScaleZeroAndThroughAFreezeAndIsAnsweredInTheFirstFrameAfter) {
    ASSERT_NE(GameHost::Web(), nullptr);
    sandbox.World().SetTimeScale(0.0f);  // a paused run
    poster->Post(peer.Url("/postscore.php"));
    // The peer has the form (the server holds its answer at the gate); then the world freezes.
    for (int i = 0; i < 400 && Received().empty(); ++i) {
        sandbox.Web().Wait(50);
        sandbox.Driver().StepFrame();
    }
    EXPECT_EQ(Received(), "table=Global&id=PF-42&score=1200");
    sandbox.Driver().Freeze();
    const std::int64_t frozenAt = sandbox.World().time().frameCount;

    gate.Open();
    ASSERT_TRUE(StepUntilDone()) << "the transfer ends while the world is frozen";
    EXPECT_EQ(sandbox.World().time().frameCount, frozenAt) << "no frame of the game ran";
    EXPECT_EQ(poster->answer, "") << "the routine waits for the world to thaw";

    sandbox.Driver().Thaw();
    sandbox.Driver().StepFrame();
    EXPECT_EQ(poster->answer, "Done");
    EXPECT_EQ(poster->answeredInFrame, frozenAt + 1);
}

}  // namespace
}  // namespace qv
