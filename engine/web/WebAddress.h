#pragma once
// Which addresses leave the process: only http and https ones, with a host, as curl's own parser
// reads them (so a request and a link hand-off agree on what an address is). Spaces and control
// characters make an address malformed.

#include <string>
#include <string_view>

namespace engine {

class WebAddress final {
public:
    WebAddress() = delete;

    // Empty when `url` is a well-formed http or https address, else why it is refused.
    static std::string Refusal(std::string_view url);
};

}  // namespace engine
