/*
 * Keeps a WebClient's transfers moving by polling it in running and frozen frames alike, and polls
 * on for a limited time once no more frames come.
 */
#include "engine/web/WebService.h"

#include "engine/core/Log.h"
#include "engine/web/WebClient.h"

#include <chrono>

namespace engine {

void WebService::OnFrameBegin() { web.Poll(); }

void WebService::OnFrozenFrame(double) { web.Poll(); }

bool WebService::FinishTransfers(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    web.Poll();
    while (web.ActiveCount() > 0 && Clock::now() < deadline) {
        web.Wait(50);
        web.Poll();
    }
    // Judged after the last poll, so a transfer that ends right at the deadline still counts.
    if (web.ActiveCount() == 0) return true;
    log::Warn("{} web requests still running at the end; they are dropped", web.ActiveCount());
    return false;
}

}  // namespace engine
