/*
 * Builds clips and animator controllers from JSON text. Parse turns the text into one JSON object
 * and ReadClipList reads its clips; for a controller the states, bools, transitions and entry
 * follow, each state looking up its clip in that list. The small readers throw BadEntry on a
 * malformed track or event and ReadClip catches it, so one bad entry costs only itself. Outside
 * those try blocks nothing is caught, so the other readers test that a key exists and has the
 * right type before they fetch it.
 */
#include "engine/animation/AnimationLoader.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace engine {

namespace {

using nlohmann::json;

// Raised inside this file for one malformed entry; caught where that entry is left out.
struct BadEntry final {
    // Worded as a fragment, because ReadClip puts it in the middle of its log line, before "that
    // track is ignored".
    std::string what;
};

// The text under `key`, or `fallback` when it is missing or not a text.
std::string Text(const json& j, const char* key, std::string fallback) {
    return j.contains(key) && j.at(key).is_string() ? j.at(key).get<std::string>() : std::move(fallback);
}

// Whole numbers pass too, so a key may be written [0, 1]. `what` opens the error text, as in "a
// key time is not a number".
float Number(const json& j, const char* what) {
    if (!j.is_number()) throw BadEntry{std::string(what) + " is not a number"};
    return j.get<float>();
}

glm::vec3 Vector(const json& j) {
    // The size is tested first because indexing a const JSON array past its end is undefined in
    // nlohmann::json, not an exception.
    if (!j.is_array() || j.size() != 3) throw BadEntry{"a key value is not three numbers"};
    return {Number(j[0], "a vector part"), Number(j[1], "a vector part"), Number(j[2], "a vector part")};
}

glm::vec4 Colour(const json& j) {
    if (!j.is_array() || j.size() != 4) throw BadEntry{"a colour key is not four numbers"};
    return {Number(j[0], "a colour part"), Number(j[1], "a colour part"), Number(j[2], "a colour part"),
            Number(j[3], "a colour part")};
}

// Reads [time, value] pairs, with `read` turning each value into a T or throwing. One bad pair
// gives up the whole list, so a track loads with all its keys or not at all: [[0, 1], [0.5]]
// yields nothing, because its second entry has size 1.
template <class T, class Read>
std::vector<Key<T>> Keys(const json& keys, Read read) {
    if (!keys.is_array()) throw BadEntry{"\"keys\" is not a list"};
    std::vector<Key<T>> out;
    for (const json& k : keys) {
        if (!k.is_array() || k.size() != 2) throw BadEntry{"a key is not [time, value]"};
        out.push_back({Number(k[0], "a key time"), read(k[1])});
    }
    return out;
}

// Picks the value reader by property name. The key list is an argument of the Add call, so it is
// read in full before the clip is touched, and a throw leaves the clip as it was.
void ReadTrack(AnimationClip& clip, const json& track) {
    if (!track.is_object()) throw BadEntry{"a track is not an object"};
    std::string path = Text(track, "path", {});
    const std::string property = Text(track, "property", {});
    // With no "keys" this is a JSON null, which Keys rejects as not being a list. An empty list
    // passes Keys, but the Add methods then store no track and nothing is logged.
    const json& keys = track.contains("keys") ? track.at("keys") : json();
    if (property == "active") {
        clip.AddActiveKeys(std::move(path), Keys<bool>(keys, [](const json& v) {
                               if (!v.is_boolean()) throw BadEntry{"an active key is not true or false"};
                               return v.get<bool>();
                           }));
    } else if (property == "position") {
        clip.AddPositionKeys(std::move(path), Keys<glm::vec3>(keys, Vector));
    } else if (property == "rotation") {
        clip.AddRotationKeys(std::move(path), Keys<glm::vec3>(keys, Vector));
    } else if (property == "scale") {
        clip.AddScaleKeys(std::move(path), Keys<glm::vec3>(keys, Vector));
    } else if (property == "alpha") {
        clip.AddAlphaKeys(std::move(path), Keys<float>(keys, [](const json& v) { return Number(v, "an alpha key"); }));
    } else if (property == "color") {
        clip.AddColourKeys(std::move(path), Keys<glm::vec4>(keys, Colour));
    } else if (property == "fillAmount") {
        clip.AddFillAmountKeys(std::move(path), Keys<float>(keys, [](const json& v) { return Number(v, "a fill key"); }));
    } else if (property == "sprite") {
        clip.AddSpriteKeys(std::move(path), Keys<std::string>(keys, [](const json& v) {
                               if (!v.is_string()) throw BadEntry{"a sprite key is not a sprite name"};
                               return v.get<std::string>();
                           }));
    } else {
        throw BadEntry{"unknown property '" + property + "'"};
    }
}

// The parts are checked before AddEvent, the last step, so a throw adds no half-read event.
void ReadEvent(AnimationClip& clip, const json& event) {
    if (!event.is_object() || !event.contains("function") || !event.at("function").is_string()) {
        throw BadEntry{"an event has no \"function\" name"};
    }
    MessageArg arg;
    // "int" wins when both are given, and "text" is then not even checked. With neither, the
    // argument stays default-made.
    if (event.contains("int")) {
        if (!event.at("int").is_number_integer()) throw BadEntry{"an event's \"int\" is not a whole number"};
        arg = event.at("int").get<int>();
    } else if (event.contains("text")) {
        if (!event.at("text").is_string()) throw BadEntry{"an event's \"text\" is not a text"};
        arg = event.at("text").get<std::string>();
    }
    const float time = event.contains("time") ? Number(event.at("time"), "an event time") : 0.0f;
    clip.AddEvent(time, event.at("function").get<std::string>(), std::move(arg));
}

// A clip whose name or length is unusable is left out; a bad track or event is left out of its clip.
std::shared_ptr<const AnimationClip> ReadClip(const json& j, std::string_view source) {
    if (!j.is_object() || !j.contains("name") || !j.at("name").is_string()) {
        log::Warn("{}: a clip without a name is ignored", source);
        return nullptr;
    }
    const std::string name = j.at("name").get<std::string>();
    // A length of 0 passes; a negative one is refused here, before the constructor could turn it
    // into 0.
    if (!j.contains("length") || !j.at("length").is_number() || j.at("length").get<float>() < 0.0f) {
        log::Warn("{}: clip '{}' has no usable \"length\"; ignored", source, name);
        return nullptr;
    }
    // Anything but a plain true, such as 1 or "true", gives a clip played once.
    const bool loop = j.contains("loop") && j.at("loop").is_boolean() && j.at("loop").get<bool>();
    auto clip = std::make_shared<AnimationClip>(name, j.at("length").get<float>(), loop ? WrapMode::Loop : WrapMode::Once);
    if (j.contains("tracks") && j.at("tracks").is_array()) {
        for (const json& track : j.at("tracks")) {
            try {
                ReadTrack(*clip, track);
            } catch (const BadEntry& e) {
                log::Warn("{}: clip '{}': {}; that track is ignored", source, name, e.what);
            }
        }
    }
    if (j.contains("events") && j.at("events").is_array()) {
        for (const json& event : j.at("events")) {
            try {
                ReadEvent(*clip, event);
            } catch (const BadEntry& e) {
                log::Warn("{}: clip '{}': {}; that event is ignored", source, name, e.what);
            }
        }
    }
    return clip;
}

std::optional<json> Parse(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches along with valid JSON such as a bare list.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::Warn("{}: not a JSON object; nothing loaded", source);
        return std::nullopt;
    }
    return j;
}

std::vector<std::shared_ptr<const AnimationClip>> ReadClipList(const json& j, std::string_view source) {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // Having no "clips" at all is allowed and not logged, so a controller can consist of states
    // that play nothing.
    if (!j.contains("clips")) return clips;
    if (!j.at("clips").is_array()) {
        log::Warn("{}: \"clips\" is not a list; no clip loaded", source);
        return clips;
    }
    for (const json& c : j.at("clips")) {
        // ReadClip has already logged the reason when it gives null. The list holds no null clips,
        // which FindClip relies on when it reads their names.
        if (auto clip = ReadClip(c, source)) clips.push_back(std::move(clip));
    }
    return clips;
}

// With two clips of one name the first in the file wins.
std::shared_ptr<const AnimationClip> FindClip(const std::vector<std::shared_ptr<const AnimationClip>>& clips,
                                              std::string_view name) {
    for (const auto& c : clips) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

void ReadStates(AnimatorController& controller, const json& j, const std::vector<std::shared_ptr<const AnimationClip>>& clips,
                std::string_view source) {
    if (!j.contains("states") || !j.at("states").is_array()) {
        log::Warn("{}: controller has no \"states\" list", source);
        return;
    }
    for (const json& s : j.at("states")) {
        if (!s.is_object() || !s.contains("name") || !s.at("name").is_string()) {
            log::Warn("{}: a state without a name is ignored", source);
            continue;
        }
        const std::string name = s.at("name").get<std::string>();
        std::shared_ptr<const AnimationClip> clip;
        if (s.contains("clip")) {
            const std::string clipName = s.at("clip").is_string() ? s.at("clip").get<std::string>() : std::string();
            clip = FindClip(clips, clipName);
            // The state is still added, with a null clip, so transitions can go on naming it. A
            // state without "clip" gets null too, without a warning.
            if (!clip) log::Warn("{}: state '{}' names a missing clip '{}'; it plays nothing", source, name, clipName);
        }
        const float speed = s.contains("speed") && s.at("speed").is_number() ? s.at("speed").get<float>() : 1.0f;
        controller.AddState(name, std::move(clip), speed);
    }
}

void ReadTransitions(AnimatorController& controller, const json& j, std::string_view source) {
    if (!j.contains("transitions")) return;
    if (!j.at("transitions").is_array()) {
        log::Warn("{}: \"transitions\" is not a list; none loaded", source);
        return;
    }
    for (const json& t : j.at("transitions")) {
        if (!t.is_object() || !t.contains("from") || !t.contains("to") || !t.at("from").is_string() || !t.at("to").is_string()) {
            log::Warn("{}: a transition without \"from\" and \"to\" is ignored", source);
            continue;
        }
        // Trigger, bools and exit time may be combined on one transition; a part the entry does
        // not give keeps its default from Conditions.
        AnimatorController::Conditions conditions;
        if (t.contains("trigger") && t.at("trigger").is_string()) conditions.trigger = t.at("trigger").get<std::string>();
        if (t.contains("bools") && t.at("bools").is_object()) {
            for (const auto& [name, value] : t.at("bools").items()) {
                if (value.is_boolean()) conditions.bools.push_back({name, value.get<bool>()});
            }
        }
        if (t.contains("exitTime") && t.at("exitTime").is_number()) conditions.exitTime = t.at("exitTime").get<float>();
        controller.AddTransition(t.at("from").get<std::string>(), t.at("to").get<std::string>(), std::move(conditions));
    }
}

}  // namespace

std::vector<std::shared_ptr<const AnimationClip>> AnimationLoader::ClipsFromText(std::string_view text, std::string_view source) {
    const auto j = Parse(text, source);
    return j ? ReadClipList(*j, source) : std::vector<std::shared_ptr<const AnimationClip>>{};
}

// Clips come first since ReadStates looks them up, and states come before the transitions and the
// entry, which refer to them by name.
std::shared_ptr<const AnimatorController> AnimationLoader::ControllerFromText(std::string_view text, std::string_view source) {
    const auto j = Parse(text, source);
    if (!j) return nullptr;
    const auto clips = ReadClipList(*j, source);
    // Without a "name" text the controller is called after its source, which for a file is its
    // path.
    auto controller = std::make_shared<AnimatorController>(Text(*j, "name", std::string(source)));
    ReadStates(*controller, *j, clips, source);
    if (j->contains("bools") && j->at("bools").is_object()) {
        for (const auto& [name, value] : j->at("bools").items()) {
            if (value.is_boolean()) controller->DeclareBool(name, value.get<bool>());
        }
    }
    ReadTransitions(*controller, *j, source);
    if (j->contains("entry") && j->at("entry").is_string()) controller->SetEntryState(j->at("entry").get<std::string>());
    return controller;
}

std::shared_ptr<const AnimatorController> AnimationLoader::ControllerFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Warn("animator controller file '{}' cannot be read", path.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path doubles as the source name, so warnings about the content name the file.
    return ControllerFromText(text.str(), path.string());
}

}  // namespace engine
