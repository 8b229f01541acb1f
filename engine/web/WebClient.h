#pragma once
// Runs WebRequests through libcurl's multi interface. Poll() advances every transfer without
// blocking; the world's WebService calls it once per frame, also while the time scale is 0 and
// while the world is frozen, so answers arrive during a pause and under an overlay too.
//
// Safety rules for every request: only http and https, also on redirects (at most
// Options::maxRedirects of them); TLS peers and host names always verified; an answer longer
// than Options::maxBodyBytes fails; a picture's declared dimensions are checked before it is
// decoded; every transfer ends after Options::timeoutSeconds at the latest, so a server that
// hangs cannot hold a request forever.

#include "engine/web/WebRequest.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebTransfer;  // one running transfer; defined where curl is known

struct FormField {
    std::string name;
    std::string value;
};

struct HttpHeader {
    std::string name;
    std::string value;
};

class WebClient final {
public:
    struct Options {
        double timeoutSeconds = 60.0;
        std::size_t maxBodyBytes = 8 * 1024 * 1024;
        int maxPictureSide = 4096;  // pixels, either way
        long maxRedirects = 3;
        std::string userAgent;      // empty: none sent
    };

    WebClient();
    explicit WebClient(Options options);
    // Ends every running transfer; their requests fail with "aborted".
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // A POST of `fields` as application/x-www-form-urlencoded, in the given order, each name and
    // value percent-encoded (RFC 3986 unreserved characters kept, a space as %20).
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const std::vector<FormField>& fields);
    // A POST of `json` as application/json with `headers` besides; a failed answer keeps its
    // body (WebRequest::ErrorBody). Header values are never logged.
    std::shared_ptr<WebRequest> PostJson(const std::string& url, const std::string& json,
                                         const std::vector<HttpHeader>& headers = {});
    // A GET whose answer is kept as text.
    std::shared_ptr<WebRequest> GetText(const std::string& url);
    // A GET whose answer is decoded as a PNG or JPEG picture.
    std::shared_ptr<WebRequest> GetPicture(const std::string& url);

    // Advances every transfer and completes those that ended. Never blocks.
    void Poll();
    // Blocks until a transfer has something to do or `maxMilliseconds` pass (for tests and
    // tools that drive the client without a frame loop).
    void Wait(int maxMilliseconds);

    std::size_t ActiveCount() const { return transfers.size(); }
    const Options& GetOptions() const { return options; }

    // The urlencoded body PostForm sends.
    static std::string EncodeForm(const std::vector<FormField>& fields);

private:
    using Transfer = WebTransfer;

    std::shared_ptr<WebRequest> Start(WebRequest::Kind kind, const std::string& url, const std::string* postBody,
                                      const std::vector<HttpHeader>& extraHeaders = {});
    void Finish(Transfer& transfer, int curlCode);
    void Remove(Transfer& transfer);

    Options options;
    void* multi = nullptr;  // CURLM*, kept out of this header
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
