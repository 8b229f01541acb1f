#pragma once
// One HTTP request, shared between its caller and the WebClient that runs it. It advances only
// in WebClient::Poll(); the caller polls IsDone() (a routine awaits `Until(IsDone)`), then reads
// the answer. The caller may drop its handle at any time: the client finishes the transfer and
// frees it.
//
// A request fails (Error() not empty, Text() empty) on: an address that is not http or https
// (also after a redirect), no connection, TLS that does not verify, the time-out, an HTTP
// status of 400 or more, an answer longer than the cap, and for a picture request a body that
// is not a PNG or JPEG picture within the size limits.

#include "engine/ui/Picture.h"

#include <memory>
#include <string>

namespace engine {

class WebRequest final {
public:
    // Json: a post of a JSON body whose failed answers keep their body (ErrorBody).
    enum class Kind { Text, Picture, Json };

    WebRequest(Kind kind, std::string url) : kind(kind), url(std::move(url)) {}

    bool IsDone() const { return done; }
    bool Succeeded() const { return done && error.empty(); }
    // The answer body; empty unless the request succeeded.
    const std::string& Text() const { return text; }
    // Why the request failed; empty while running and on success.
    const std::string& Error() const { return error; }
    // The body of an answer with an HTTP status of 400 or more, for Json requests; else empty.
    const std::string& ErrorBody() const { return errorBody; }
    // The HTTP status of the answer; 0 when no answer arrived.
    long Status() const { return status; }
    // The decoded picture of a successful picture request, else null. Its rows run top first, as
    // Sprite::FromPicture takes them, so a downloaded avatar becomes a sprite as it is.
    const std::shared_ptr<const engine::Picture>& Picture() const { return picture; }

    Kind GetKind() const { return kind; }
    const std::string& Url() const { return url; }

    // Ends the request at once as failed ("aborted"); the client drops the transfer at its next Poll().
    void Abort();
    bool AbortRequested() const { return abortRequested; }

private:
    friend class WebClient;
    void Succeed(long httpStatus, std::string body, std::shared_ptr<const engine::Picture> decoded);
    void Fail(long httpStatus, std::string reason, std::string failedBody = {});

    Kind kind;
    std::string url;
    bool done = false;
    bool abortRequested = false;
    long status = 0;
    std::string text;
    std::string error;
    std::string errorBody;
    std::shared_ptr<const engine::Picture> picture;
};

}  // namespace engine
