#pragma once
// Reads clips and animator controllers from JSON text (assets/animation/*.json).
//
// A clip:
//   { "name": "DialogClose", "length": 0.25, "loop": false,
//     "events": [ { "time": 0.25, "function": "OnClosed" },            // optional "int" or "text"
//                 { "time": 0.1, "function": "Tick", "int": 3 } ],
//     "tracks": [ { "path": "", "property": "active", "keys": [[0, true], [0.25, false]] },
//                 { "path": "Box", "property": "scale", "keys": [[0, [1, 1, 1]], [0.25, [0, 0, 0]]] } ] }
// Properties: "active" (bools), "position", "rotation" (Euler degrees), "scale" (three numbers),
// "alpha" and "fillAmount" (numbers), "color" (four numbers, RGBA 0..1), "sprite" (sprite names,
// each held until the next key). "path" is optional ("" is the animated object itself).
//
// A file of clips: { "clips": [ clip, ... ] }.
// A controller:
//   { "name": "Dialog", "entry": "DialogIdle",                       // entry: the first state if absent
//     "clips": [ clip, ... ],
//     "bools": { "Open": false },                                   // optional initial values
//     "states": [ { "name": "DialogIdle", "clip": "DialogIdle", "speed": 1 }, ... ],   // clip optional
//     "transitions": [ { "from": "Any", "to": "DialogOpen", "trigger": "TriOpen" },
//                      { "from": "DialogOpen", "to": "DialogShown", "exitTime": 1 },
//                      { "from": "A", "to": "B", "bools": { "Open": true } } ] }
//
// Bad data never throws: text that is not JSON gives nothing; an entry that is malformed (a key
// of the wrong type, a state naming a missing clip, a transition naming a missing state) is
// logged with the source name and left out, and the rest loads.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnimationLoader final {
public:
    // `source` names the text in log lines (a file name).
    static std::vector<std::shared_ptr<const AnimationClip>> ClipsFromText(std::string_view text, std::string_view source);
    // Null when the text is not a JSON object.
    static std::shared_ptr<const AnimatorController> ControllerFromText(std::string_view text, std::string_view source);
    // Reads the file; a missing or unreadable one is logged and gives null.
    static std::shared_ptr<const AnimatorController> ControllerFromFile(const std::filesystem::path& path);
};

}  // namespace engine
