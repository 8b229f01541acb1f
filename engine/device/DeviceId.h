#pragma once
// The device's unique identifier: stable for this install on this machine, and not the machine
// id itself.
//
// Derived once: HMAC-SHA256 keyed with the app identifier over the machine id (the first of the
// machine-id files that holds one), as 64 lower-case hexadecimal characters; where no file holds
// an id, 16 random bytes from the system as 32 hexadecimal characters. The result is stored in
// the data folder ("device-id") and read from there on every later start, so it stays the same
// when the machine-id file changes or disappears. The raw machine id never leaves this class,
// and neither is ever logged.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DeviceId final {
public:
    static constexpr std::string_view kFileName = "device-id";

    static std::vector<std::filesystem::path> DefaultMachineIdFiles() {
        return {"/etc/machine-id", "/var/lib/dbus/machine-id"};
    }

    // The stored identifier of `dataFolder`, or a new one derived and stored there.
    static std::string LoadOrCreate(const std::filesystem::path& dataFolder, std::string_view appIdentifier,
                                    const std::vector<std::filesystem::path>& machineIdFiles);

    // HMAC-SHA256(key = appIdentifier, message = machineId) as lower-case hex.
    static std::string Derive(std::string_view machineId, std::string_view appIdentifier);

    // 16 bytes from getrandom as lower-case hex.
    static std::string RandomId();
};

}  // namespace engine
