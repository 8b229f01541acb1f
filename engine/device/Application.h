#pragma once
// What the game asks of the application and the device it runs on: identifier and version, the
// persistent data folder, the device's unique identifier, the system language, network
// reachability, and the requests to open a link or to quit. The requests are only recorded
// here; the window front end acts on them (hands web links to the desktop's opener, ends the loop
// after raising pause), finding this through the world's ApplicationService; headless they stay
// recorded, and tests read them.

#include "engine/device/SystemLanguage.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Application final {
public:
    struct Facts {
        std::string identifier;  // the app identifier, such as "com.drovenik.quilvantor"
        std::string version;
        std::filesystem::path dataFolder;
        std::string deviceId;
        SystemLanguage language = SystemLanguage::English;
        bool reachable = true;
    };

    explicit Application(Facts facts) : facts(std::move(facts)) {}

    const std::string& Identifier() const { return facts.identifier; }
    const std::string& Version() const { return facts.version; }
    const std::filesystem::path& PersistentDataPath() const { return facts.dataFolder; }
    // At least 8 ASCII characters, stable for this install (see DeviceId). Never log it.
    const std::string& DeviceUniqueIdentifier() const { return facts.deviceId; }
    SystemLanguage GetSystemLanguage() const { return facts.language; }

    bool IsInternetReachable() const { return facts.reachable; }
    void SetInternetReachable(bool reachable) { facts.reachable = reachable; }

    void OpenURL(std::string url) { openedUrls.push_back(std::move(url)); }
    // The links asked for since the last call, oldest first.
    std::vector<std::string> TakeOpenedUrls() { return std::exchange(openedUrls, {}); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    Facts facts;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
};

}  // namespace engine
