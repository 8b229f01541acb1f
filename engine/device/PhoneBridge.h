#pragma once
// Calls into the phone's own classes by class and method name. A desktop has no such classes:
// each answer is the setting "phone.<class>.<method>".

#include "engine/device/Settings.h"

#include <string_view>

namespace engine {

class PhoneBridge final {
public:
    explicit PhoneBridge(const Settings& settings) : settings(settings) {}

    // The integer the static method `method` of `className` answers, called without arguments.
    // A class or method the settings do not know answers 0, logged once, as a missing class on a
    // phone would be.
    int CallStaticInt(std::string_view className, std::string_view method) const;

private:
    const Settings& settings;
};

}  // namespace engine
