/*
 * Turns clip names into clips that carry a length, and remembers every answer. Get looks in its
 * cache, then in the index, which is read on first need, and last in the header of the named WAV
 * file. Trouble with one source is logged and the next one is tried; when none knows the name the
 * result is null, so callers must accept null.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

namespace {
// A clip name is a file name in the folder: no folder parts.
bool IsPlainName(std::string_view name) {
    // The name becomes part of a file path in FromHeader, where a separator would lead to another
    // folder.
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}
}  // namespace

AudioClipLibrary::AudioClipLibrary(World& world) : soundsFolder(world.paths().generatedDir / "sounds") {}

AudioClipLibrary::AudioClipLibrary(std::filesystem::path folder) : soundsFolder(std::move(folder)) {}

AudioClipLibrary& AudioClipLibrary::Of(World& world) { return world.AddService<AudioClipLibrary>(); }

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name) {
    if (const auto it = clips.find(name); it != clips.end()) return it->second;
    if (!indexRead) ReadIndex();
    std::shared_ptr<const AudioClip> clip;
    if (const auto it = indexedSeconds.find(name); it != indexedSeconds.end()) {
        clip = AudioClip::Silent(std::string(name), it->second);
    } else {
        clip = FromHeader(name);
    }
    // Null is stored too, so an unknown name costs one file lookup and one log line. A sound file
    // added later is not noticed.
    clips.emplace(std::string(name), clip);
    return clip;
}

void AudioClipLibrary::ReadIndex() {
    // Set before the file is opened, so a missing or malformed index is not tried again for each
    // new name.
    indexRead = true;
    const std::filesystem::path file = soundsFolder / "index.json";
    std::ifstream in(file);
    if (!in) {
        log::Warn("no sound index at {}; clip lengths are read from the sound files", file.string());
        return;
    }
    // The last argument turns exceptions off: a syntax error gives a discarded value, which the
    // next test catches.
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("sounds") || !index["sounds"].is_array()) {
        log::Warn("the sound index {} is malformed; clip lengths are read from the sound files", file.string());
        return;
    }
    for (const nlohmann::json& entry : index["sounds"]) {
        // The order of the tests matters: presence and type are settled before get, which throws
        // on a wrong type. A bad entry costs only itself.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("seconds") ||
            !entry["seconds"].is_number() || entry["seconds"].get<double>() < 0.0) {
            log::Warn("the sound index {} has an entry without a name and a length; it is left out", file.string());
            continue;
        }
        // When a name appears twice, the later entry wins.
        indexedSeconds[entry["name"].get<std::string>()] = entry["seconds"].get<float>();
    }
}

std::shared_ptr<const AudioClip> AudioClipLibrary::FromHeader(std::string_view name) {
    if (!IsPlainName(name)) {
        log::Warn("sound clip name '{}' is not a plain name; it plays as silence", name);
        return nullptr;
    }
    std::string error;
    const auto info = WavFile::ReadHeader(soundsFolder / (std::string(name) + ".wav"), error);
    if (!info) {
        log::Warn("sound clip '{}' is unknown ({}); it plays as silence", name, error);
        return nullptr;
    }
    return AudioClip::Silent(std::string(name), static_cast<float>(info->seconds()));
}

}  // namespace engine
