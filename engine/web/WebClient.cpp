/*
 * Each request becomes a curl easy handle owned by a WebTransfer and attached to one shared multi
 * handle. Start builds and attaches it, Poll drives the network, and Finish turns curl's result
 * into success or failure on the WebRequest that the caller also holds. Remove then releases the
 * curl resources and leaves a null `easy`, the mark by which Poll erases the entry. Callers never
 * get a null request: one that cannot start comes back already failed.
 */
#include "engine/web/WebClient.h"

#include "engine/core/Log.h"
#include "engine/web/PictureDecoder.h"
#include "engine/web/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine {

// curl keeps raw pointers to this object (write target, error buffer, private data) for as long as
// the easy handle lives, so it must stay at one address and outlive that handle. That is why the
// client holds it by unique_ptr.
struct WebTransfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLong = false;
    char errorDetail[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl calls this for each piece of the answer. The size is tested before appending, so the body
// never exceeds maxBody: with a limit of 10 and 8 bytes held, a piece of 2 is kept and a piece of
// 3 ends the transfer. `tooLong` lets Finish report the length instead of a plain write error.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBody) {
        transfer.tooLong = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    transfer.body.append(data, bytes);
    return bytes;
}

}  // namespace

WebClient::WebClient() : WebClient(Options{}) {}

WebClient::WebClient(Options opts) : options(std::move(opts)) {
    InitialiseCurlOnce();
    multi = curl_multi_init();
}

WebClient::~WebClient() {
    for (auto& transfer : transfers) {
        // Callers may hold the request longer than the client lives, so it is completed here
        // rather than left pending. The easy handles are detached and freed before the multi
        // handle is cleaned up.
        transfer->request->Fail(0, "aborted");
        curl_multi_remove_handle(Multi(multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        curl_slist_free_all(transfer->headers);
    }
    transfers.clear();
    curl_multi_cleanup(Multi(multi));
}

// The fields {a, "x y"} and {b, "1&2"} give a=x%20y&b=1%262. Even an empty name adds its '=', so
// the body is empty only before the first field.
std::string WebClient::EncodeForm(const std::vector<FormField>& fields) {
    std::string body;
    const auto escape = [](const std::string& text) {
        char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
        std::string out = escaped ? escaped : "";
        curl_free(escaped);
        return out;
    };
    for (const FormField& field : fields) {
        if (!body.empty()) {
            body += '&';
        }
        body += escape(field.name);
        body += '=';
        body += escape(field.value);
    }
    return body;
}

// No Content-Type is passed, because curl labels a post with the form type by default. The local
// `body` may go away on return, since Start has curl copy it.
std::shared_ptr<WebRequest> WebClient::PostForm(const std::string& url, const std::vector<FormField>& fields) {
    const std::string body = EncodeForm(fields);
    return Start(WebRequest::Kind::Text, url, &body);
}

std::shared_ptr<WebRequest> WebClient::PostJson(const std::string& url, const std::string& json,
                                                const std::vector<HttpHeader>& headers) {
    std::vector<HttpHeader> all{{"Content-Type", "application/json"}};
    all.insert(all.end(), headers.begin(), headers.end());
    return Start(WebRequest::Kind::Json, url, &json, all);
}

std::shared_ptr<WebRequest> WebClient::GetText(const std::string& url) {
    return Start(WebRequest::Kind::Text, url, nullptr);
}

std::shared_ptr<WebRequest> WebClient::GetPicture(const std::string& url) {
    return Start(WebRequest::Kind::Picture, url, nullptr);
}

// A null `postBody` makes a GET; an empty but present one still makes a POST. The address is
// checked before any curl handle is created. Nothing is sent until Poll runs.
std::shared_ptr<WebRequest> WebClient::Start(WebRequest::Kind kind, const std::string& url, const std::string* postBody,
                                             const std::vector<HttpHeader>& extraHeaders) {
    auto request = std::make_shared<WebRequest>(kind, url);
    if (const std::string refused = WebAddress::Refusal(url); !refused.empty()) {
        request->Fail(0, refused);
        return request;
    }
    CURL* easy = curl_easy_init();
    if (easy == nullptr || multi == nullptr) {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        request->Fail(0, "the HTTP client could not be started");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = easy;
    transfer->maxBody = options.maxBodyBytes;
    // An empty "Expect:" stops curl from waiting for "100 Continue" before larger posts.
    transfer->headers = curl_slist_append(nullptr, "Expect:");
    for (const HttpHeader& header : extraHeaders) {
        // A line break in a header would start another header or the body: such a header is not sent.
        if (header.name.find_first_of("\r\n:") != std::string::npos || header.value.find_first_of("\r\n") != std::string::npos) {
            continue;
        }
        transfer->headers = curl_slist_append(transfer->headers, (header.name + ": " + header.value).c_str());
    }

    // curl reads a timeout of 0 as no limit, so the value is kept at 1 ms or more: 60 seconds
    // become 60000, and 0.0002 seconds become 1.
    const auto timeoutMs = static_cast<long>(std::max(1.0, options.timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Refuses an answer whose declared length is already too large; Append covers those that
    // declare none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorDetail);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (!options.userAgent.empty()) {
        curl_easy_setopt(easy, CURLOPT_USERAGENT, options.userAgent.c_str());
    }
    if (postBody != nullptr) {
        // The size must be set before COPYPOSTFIELDS, which otherwise measures the body up to its
        // first NUL.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(Multi(multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        request->Fail(0, "the HTTP client could not start the transfer");
        return request;
    }
    // Moving the unique_ptr leaves the WebTransfer where it is, so the pointers given to curl stay
    // valid.
    transfers.push_back(std::move(transfer));
    return request;
}

void WebClient::Remove(Transfer& transfer) {
    curl_multi_remove_handle(Multi(multi), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
    // The entry itself stays in `transfers`, because Poll calls this while looping over them; the
    // erase comes afterwards.
    transfer.easy = nullptr;
    transfer.headers = nullptr;
}

void WebClient::Finish(Transfer& transfer, int curlCode) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    WebRequest& request = *transfer.request;
    const auto code = static_cast<CURLcode>(curlCode);
    // Length comes first, since a transfer stopped by Append arrives here as a write error and
    // would otherwise get a less helpful reason. `status` stays 0 when no response came.
    if (transfer.tooLong || code == CURLE_FILESIZE_EXCEEDED) {
        request.Fail(status, "the answer is longer than " + std::to_string(options.maxBodyBytes) + " bytes");
    } else if (code != CURLE_OK) {
        std::string reason = curl_easy_strerror(code);
        if (transfer.errorDetail[0] != '\0') {
            reason += ": ";
            reason += transfer.errorDetail;
        }
        request.Fail(status, reason);
    } else if (status >= 400) {
        request.Fail(status, "HTTP " + std::to_string(status),
                     request.GetKind() == WebRequest::Kind::Json ? std::move(transfer.body) : std::string());
    } else if (request.GetKind() == WebRequest::Kind::Picture) {
        std::string error;
        if (auto picture = PictureDecoder::Decode(transfer.body, options.maxPictureSide, error)) {
            request.Succeed(status, {}, std::make_shared<const engine::Picture>(std::move(*picture)));
        } else {
            request.Fail(status, error);
        }
    } else {
        request.Succeed(status, std::move(transfer.body), nullptr);
    }
}

void WebClient::Poll() {
    // Requests aborted by their caller since the last poll.
    for (auto& transfer : transfers) {
        // Aborted transfers are dropped before curl_multi_perform, so no more work is done for
        // them.
        if (transfer->request->AbortRequested()) {
            Remove(*transfer);
        }
    }
    std::erase_if(transfers, [](const auto& transfer) { return transfer->easy == nullptr; });
    if (transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(Multi(multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        void* user = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
        auto* transfer = static_cast<Transfer*>(user);
        // The result is copied out because `message` is no longer valid once Remove detaches its
        // handle.
        const CURLcode result = message->data.result;
        Finish(*transfer, result);
        Remove(*transfer);
    }
    std::erase_if(transfers, [](const auto& transfer) { return transfer->easy == nullptr; });
}

// Only waits; Poll must follow to move data and complete requests. With no transfers it returns at
// once.
void WebClient::Wait(int maxMilliseconds) {
    if (multi != nullptr && !transfers.empty()) {
        curl_multi_poll(Multi(multi), nullptr, 0, maxMilliseconds, nullptr);
    }
}

}  // namespace engine
