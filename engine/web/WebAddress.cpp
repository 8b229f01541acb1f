#include "engine/web/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

// The URL part `part` of `parsed`, empty when it has none.
std::string PartOf(CURLU* parsed, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(parsed, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string out(value);
    curl_free(value);
    return out;
}

}  // namespace

std::string WebAddress::Refusal(std::string_view url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed) return "the address cannot be read";
    // curl stops at the first NUL, so an address holding one is not what it seems. Any scheme is
    // read, so that a refused one is named as such.
    if (url.find('\0') != std::string_view::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return "malformed address";
    }
    std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme.empty()) return "address without a scheme";
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return "only http and https addresses are allowed, not " + scheme;
    if (PartOf(parsed.get(), CURLUPART_HOST).empty()) return "address without a host";
    return {};
}

}  // namespace engine
