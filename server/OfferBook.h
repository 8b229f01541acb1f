#pragma once
// The daily offers of the scripts "GetMissions.php" and "GetChallenge.php", from a JSON file:
//
//     {"default": {"mission": "5;5;2;5;2;1", "challenge": "HELLO;HELLO;HELLO;HELLO;H,E,L,L,O"},
//      "2027-01-15": {"mission": "...", "challenge": "..."}}
//
// The entry of the day (UTC) wins over "default". The file is read again when it changes. An
// offer with another number of fields than its script's (six for a mission, five for a
// challenge), a missing file or a malformed one answers "null", logged.

#include "server/ServerClock.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qv::server {

class OfferBook final {
public:
    enum class Kind { Mission, Challenge };

    OfferBook(std::optional<std::filesystem::path> file, const ServerClock& clock);

    // The offer string of today, or "null".
    std::string Answer(Kind kind);

private:
    void Reload();

    std::optional<std::filesystem::path> file;
    const ServerClock& clock;
    std::mutex mutex;
    std::optional<std::filesystem::file_time_type> loadedStamp;
    std::uintmax_t loadedSize = 0;
    nlohmann::json offers;  // null while the file is missing or malformed
};

}  // namespace qv::server
