#pragma once
// The game's sound clips by name, as the build generated them (<generated>/sounds/<name>.wav with
// sounds/index.json). The clips carry their length only (AudioClip::Silent): that is all the game
// and the headless mixer need, and the window's mixer reads the samples of a clip by its name from
// the same folder. A length comes from index.json, or from the WAV file's header when the index
// lacks the clip or is missing or malformed (logged once). An unknown name is logged once and
// gives null, which a source plays as silence.
//
//     auto clip = engine::AudioClipLibrary::Of(world).Get("EatCoin");

#include "engine/audio/AudioClip.h"
#include "engine/core/WorldService.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class World;

class AudioClipLibrary final : public WorldService {
public:
    // Reads <world.paths().generatedDir>/sounds.
    explicit AudioClipLibrary(World& world);
    // Reads `soundsFolder`.
    explicit AudioClipLibrary(std::filesystem::path soundsFolder);

    static AudioClipLibrary& Of(World& world);

    std::shared_ptr<const AudioClip> Get(std::string_view name);
    const std::filesystem::path& folder() const { return soundsFolder; }

private:
    void ReadIndex();
    std::shared_ptr<const AudioClip> FromHeader(std::string_view name);

    std::filesystem::path soundsFolder;
    bool indexRead = false;
    std::map<std::string, float, std::less<>> indexedSeconds;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;  // null: unknown
};

}  // namespace engine
