#include "engine/device/PhoneBridge.h"

#include "engine/core/Log.h"

#include <limits>
#include <string>

namespace engine {

int PhoneBridge::CallStaticInt(std::string_view className, std::string_view method) const {
    std::string key(settings::kPhoneBridgePrefix);
    key += className;
    key += '.';
    key += method;
    if (!settings.Has(key)) {
        log::WarnOnce("phone bridge: no answer for " + std::string(className) + "." + std::string(method) + "; 0 given");
        return 0;
    }
    const std::int64_t answer = settings.GetInt(key);
    if (answer < std::numeric_limits<int>::min() || answer > std::numeric_limits<int>::max()) {
        log::WarnOnce("phone bridge: the answer of " + key + " is out of the integer range; 0 given");
        return 0;
    }
    return static_cast<int>(answer);
}

}  // namespace engine
