/*
 * Completes a request exactly once: the first of Abort, Succeed or Fail sets `done`, and later
 * calls change nothing.
 */
#include "engine/web/WebRequest.h"

namespace engine {

void WebRequest::Abort() {
    if (done) {
        return;
    }
    // Fail completes the request at once; this flag tells WebClient::Poll to drop the transfer.
    abortRequested = true;
    Fail(0, "aborted");
}

void WebRequest::Succeed(long httpStatus, std::string body, std::shared_ptr<const engine::Picture> decoded) {
    if (done) {
        return;
    }
    done = true;
    status = httpStatus;
    text = std::move(body);
    picture = std::move(decoded);
}

void WebRequest::Fail(long httpStatus, std::string reason, std::string failedBody) {
    if (done) {
        return;
    }
    done = true;
    status = httpStatus;
    text.clear();
    errorBody = std::move(failedBody);
    error = reason.empty() ? std::string("failed") : std::move(reason);
}

}  // namespace engine
