// Synthesises every clip of the sound list into a 16-bit mono 44.1 kHz WAV, plus one index file
// with each clip's length (the headless mixer needs lengths without decoding anything).
//
//   make_sounds <sounds.json> <output folder>
//
// A clip is one of a few kinds (tone, chirp, noise, arpeggio, chord, layered, music, noise_loop),
// each made of oscillators, filtered noise and envelopes; assets/README.md describes their
// parameters. Noise is drawn from a generator seeded by the clip's name, so every build
// writes the same bytes. Loops are rendered on a circle (a note's tail wraps round to the start),
// so they repeat without a seam. A malformed list stops the tool with a message and exit code 1.

#include "engine/core/Log.h"
#include "tools/ToolFiles.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace qv::tools;

// One rate serves synthesis, the WAV header and the index, so sample 22050 lies at 0.5 s in all of
// them.
constexpr int sampleRate = 44100;
constexpr double pi = 3.14159265358979323846;
constexpr double longestOneShot = 4.0;  // seconds; effects are short
constexpr double longestLoop = 16.0;    // seconds; music loops last a few seconds
// Bounds the mutual recursion of RenderLayered and RenderPart: a top-level part has depth 0, so
// layered parts at depths 0 to 3 pass and one at depth 4 is refused.
constexpr int deepestLayering = 4;

using Signal = std::vector<float>;

// ---------------------------------------------------------------------------------------------
// Reading parameters

// A number field within [min, max]; `fallback` when absent, an error when absent without one.
double Number(const json& object, const char* key, const std::string& where, double min, double max,
              std::optional<double> fallback = std::nullopt) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (!fallback) {
            throw ToolError(where + ": \"" + key + "\" is missing");
        }
        // The fallback skips the range check, so a caller's default must itself lie within
        // min..max.
        return *fallback;
    }
    if (!found->is_number()) {
        throw ToolError(where + ": \"" + key + "\" must be a number");
    }
    const double value = found->get<double>();
    // Negated so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= min && value <= max)) {
        throw ToolError(where + ": \"" + key + "\" " + found->dump() + " is outside " + json(min).dump() + ".." +
                        json(max).dump());
    }
    return value;
}

int WholeNumber(const json& object, const char* key, const std::string& where, int min, int max,
                std::optional<int> fallback = std::nullopt) {
    const auto found = object.find(key);
    if (found != object.end() && !found->is_number_integer()) {
        throw ToolError(where + ": \"" + key + "\" must be a whole number");
    }
    return static_cast<int>(Number(object, key, where, min, max, fallback));
}

std::string Text(const json& object, const char* key, const std::string& where,
                 std::optional<std::string> fallback = std::nullopt) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (!fallback) {
            throw ToolError(where + ": \"" + key + "\" is missing");
        }
        return *fallback;
    }
    if (!found->is_string()) {
        throw ToolError(where + ": \"" + key + "\" must be a text");
    }
    return found->get<std::string>();
}

// A missing object reads as an empty one, so the fields read from it take their fallbacks and a
// whole "envelope" or "vibrato" can be left out. The result refers either to the static empty
// object or into `object` itself, which must therefore outlive it.
const json& Object(const json& object, const char* key, const std::string& where) {
    static const json empty = json::object();
    const auto found = object.find(key);
    if (found == object.end()) {
        return empty;
    }
    if (!found->is_object()) {
        throw ToolError(where + ": \"" + key + "\" must be an object");
    }
    return *found;
}

// A note name ("A4", "C#5", "Bb3"; A4 = 440 Hz, equal temperament) or a frequency in Hz.
std::optional<double> PitchFromName(const std::string& name) {
    static const std::map<char, int> semitones = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.size() < 2 || semitones.count(name[0]) == 0) {
        return std::nullopt;
    }
    int semitone = semitones.at(name[0]);
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one octave digit, 0 to 8, must remain after the optional accidental, so "A44" and
    // "C##4" are refused. For "A#" `at` already equals the size, and the first test stops that
    // before the character is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') {
        return std::nullopt;
    }
    // MIDI numbering, where A4 is 69. "C#5" gives 12 * (5 + 1) + 1 = 73, so 440 * 2^(4/12) = 554.4
    // Hz. A flat may step below its octave: "Cb4" gives 59, the same pitch as "B3".
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A number out of range and a bad name both fall through to the one throw at the end. Text goes
// only to PitchFromName, so "440" in quotes is refused while the number 440 is accepted.
double Pitch(const json& value, const std::string& where) {
    if (value.is_number()) {
        const double hz = value.get<double>();
        if (hz >= 20.0 && hz <= 16000.0) {
            return hz;
        }
    } else if (value.is_string()) {
        if (const auto hz = PitchFromName(value.get<std::string>())) {
            return *hz;
        }
    }
    throw ToolError(where + ": " + value.dump() + " is neither a note name such as \"A4\" nor a frequency of 20..16000 Hz");
}

double PitchField(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) {
        throw ToolError(where + ": \"" + key + "\" is missing");
    }
    return Pitch(object[key], where + " \"" + key + "\"");
}

std::vector<double> PitchList(const json& object, const char* key, const std::string& where) {
    // The presence test comes first because a const json must not be indexed with a key it lacks.
    // An empty list is refused, so the arpeggio and chord renderers have at least one note.
    if (!object.contains(key) || !object[key].is_array() || object[key].empty()) {
        throw ToolError(where + ": \"" + key + "\" must be a list of notes");
    }
    std::vector<double> pitches;
    for (const json& value : object[key]) {
        pitches.push_back(Pitch(value, where + " \"" + key + "\""));
    }
    return pitches;
}

std::size_t SamplesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }

// ---------------------------------------------------------------------------------------------
// Building blocks

enum class Wave { sine, triangle, square, saw };

Wave ParseWave(const json& object, const std::string& where) {
    static const std::map<std::string, Wave> names = {
        {"sine", Wave::sine}, {"triangle", Wave::triangle}, {"square", Wave::square}, {"saw", Wave::saw}};
    const std::string text = Text(object, "wave", where, "sine");
    const auto found = names.find(text);
    if (found == names.end()) {
        throw ToolError(where + ": unknown wave \"" + text + "\" (known: sine, triangle, square, saw)");
    }
    return found->second;
}

// Attack, decay to the sustain level, hold, release to silence; seconds, the release ending with
// the sound. Decay and release fall along a square curve, which sounds closer to a struck or
// plucked body than a straight line.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.03;

    // The attack always completes; a release longer than what is left after it is shortened.
    double Level(double t, double length) const {
        // The release starts here. With length 0.1, attack 0.005 and release 0.03 that is 0.07 s,
        // and at 0.085 s x is 0.5 and the level a quarter of the held one. With a release of 1 s
        // the start would be negative, so it moves up to the attack's end, 0.005 s, and the fall
        // takes the remaining 0.095 s. A sound shorter than its attack only rises.
        const double gateEnd = std::max(length - release, std::min(attack, length));
        const double fall = length - gateEnd;
        if (t < gateEnd) {
            return Held(t);
        }
        // `fall` is 0 when the attack fills the whole sound; x is then 1, silence, instead of a
        // division by zero.
        const double x = fall > 0.0 ? std::clamp((t - gateEnd) / fall, 0.0, 1.0) : 1.0;
        // Falls from whatever level was reached at gateEnd, even midway through the decay, so the
        // curve has no jump there.
        return Held(gateEnd) * (1.0 - x) * (1.0 - x);
    }

private:
    // The level before the release: up to 1 in a straight line, then down to `sustain`. With a
    // decay of 0 the second test cannot succeed, so the division by `decay` is not reached.
    double Held(double t) const {
        if (t < attack) {
            return t / attack;
        }
        if (t < attack + decay) {
            const double x = (t - attack) / decay;
            return sustain + (1.0 - sustain) * (1.0 - x) * (1.0 - x);
        }
        return sustain;
    }
};

Envelope ParseEnvelope(const json& object, const std::string& where) {
    const json& fields = Object(object, "envelope", where);
    const std::string at = where + " envelope";
    Envelope envelope;
    // The struct's own initial values serve as fallbacks, so a default is changed in Envelope
    // alone.
    envelope.attack = Number(fields, "attack", at, 0.0005, 10.0, envelope.attack);
    envelope.decay = Number(fields, "decay", at, 0.0, 10.0, envelope.decay);
    envelope.sustain = Number(fields, "sustain", at, 0.0, 1.0, envelope.sustain);
    envelope.release = Number(fields, "release", at, 0.001, 10.0, envelope.release);
    return envelope;
}

// A slow sine wobble of the pitch: `rate` per second, `depth` in semitones either way.
struct Vibrato {
    double rate = 0.0;
    double depth = 0.0;

    // A multiplier for the frequency, 12 semitones doubling it: depth 1 swings it between
    // 2^(-1/12) = 0.944 and 2^(1/12) = 1.059. With either field 0 the exponent is 0 and the factor
    // 1, which is what a default Vibrato gives.
    double Factor(double t) const { return std::pow(2.0, depth * std::sin(2.0 * pi * rate * t) / 12.0); }
};

Vibrato ParseVibrato(const json& object, const std::string& where) {
    const json& fields = Object(object, "vibrato", where);
    const std::string at = where + " vibrato";
    return Vibrato{Number(fields, "rate", at, 0.0, 40.0, 0.0), Number(fields, "depth", at, 0.0, 12.0, 0.0)};
}

// Corrects the jump of a saw or square wave by a two-sample polynomial, which removes most of the
// aliasing a plain jump would fold back into the audible range.
double PolyBlep(double phase, double step) {
    // `phase` runs from 0 to below 1 and the jump sits where it wraps. With step 0.01, phase 0.005
    // is half a sample past the jump: x is 0.5 and the result -0.25. Phase 0.995 is half a sample
    // before it: x is -0.5 and the result 0.25. A step or more away from the jump the correction
    // is 0.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double WaveSample(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::sine: return std::sin(2.0 * pi * phase);
        case Wave::triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
        // The saw climbs from -1 to 1 and drops at the wrap, so the correction is subtracted: at
        // phase 0.005 with step 0.01 it lifts -0.99 to -0.74.
        case Wave::saw: return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Wave::square: {
            // A square jumps twice a cycle, up at phase 0 and down at 0.5. The shifted phase puts
            // the second jump at a wrap of its own, so the same correction serves both, with its
            // sign turned for the fall.
            const double shifted = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(shifted, step);
        }
    }
    return 0.0;
}

// One oscillator of `length` seconds whose frequency (Hz) follows `frequencyAt(t)`.
Signal Oscillate(Wave wave, const std::function<double(double)>& frequencyAt, double length, const Envelope& envelope,
                 const Vibrato& vibrato) {
    Signal out(SamplesOf(length));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The phase is summed sample by sample, not computed as frequency times time, so a sweep
        // or vibrato bends the pitch without a jump in the wave. The cap of 0.5 cycles a sample is
        // 22050 Hz, the highest frequency this rate can hold; vibrato on a high note can reach it.
        const double step = std::min(frequencyAt(t) * vibrato.Factor(t) / sampleRate, 0.5);
        out[i] = static_cast<float>(WaveSample(wave, phase, step) * envelope.Level(t, length));
        phase += step;
        // Keeps the phase at 0 or more and below 1, which WaveSample and PolyBlep need.
        phase -= std::floor(phase);
    }
    return out;
}

// A state-variable filter (trapezoidal form, stable at every cutoff, so cutoffs may sweep).
class Filter final {
public:
    enum class Type { none, lowpass, highpass, bandpass };

    // `q` must not be 0; ParseFilter admits 0.3 to 20. A Filter carries the state of one signal,
    // so each noise part makes its own.
    Filter(Type type, double q) : type(type), damping(1.0 / q) {}

    float Process(float input, double cutoff) {
        if (type == Type::none) {
            return input;
        }
        // Worked out afresh for each sample, since the cutoff may move. The clamp stops at 0.45 of
        // the sample rate, 19845 Hz, because the tangent grows without bound towards half the
        // rate.
        const double g = std::tan(pi * std::clamp(cutoff, 20.0, 0.45 * sampleRate) / sampleRate);
        const double a1 = 1.0 / (1.0 + g * (g + damping));
        const double a2 = g * a1;
        const double a3 = g * a2;
        // ic1 and ic2 are the filter's memory: v1 and v2 must be computed from their old values
        // before both are updated for the next sample. v1 is the band output and v2 the low one;
        // the high output is what remains of the input after them.
        const double v3 = input - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        switch (type) {
            case Type::lowpass: return static_cast<float>(v2);
            case Type::bandpass: return static_cast<float>(v1);
            case Type::highpass: return static_cast<float>(input - damping * v1 - v2);
            case Type::none: break;
        }
        return input;
    }

private:
    Type type;
    double damping;
    double ic1 = 0.0;
    double ic2 = 0.0;
};

// Filter settings of a noise part: a type and a cutoff that sweeps from `from` to `to`
// (exponentially, as the ear hears pitch).
struct FilterSettings {
    Filter::Type type = Filter::Type::none;
    double from = 1000.0;
    double to = 1000.0;
    double q = 0.707;

    // `x` runs from 0 to 1. From 400 to 1600 Hz, x = 0.5 gives 800 Hz, an octave from either end,
    // where a straight line would give 1000.
    double CutoffAt(double x) const { return from * std::pow(to / from, x); }
};

FilterSettings ParseFilter(const json& object, const std::string& where) {
    static const std::map<std::string, Filter::Type> names = {{"none", Filter::Type::none},
        {"lowpass", Filter::Type::lowpass}, {"highpass", Filter::Type::highpass}, {"bandpass", Filter::Type::bandpass}};
    const json& fields = Object(object, "filter", where);
    const std::string at = where + " filter";
    FilterSettings settings;
    const std::string type = Text(fields, "type", at, "none");
    const auto found = names.find(type);
    if (found == names.end()) {
        throw ToolError(at + ": unknown type \"" + type + "\" (known: none, lowpass, highpass, bandpass)");
    }
    settings.type = found->second;
    // Without a filter type the other fields are neither read nor checked. A missing "to" repeats
    // "from", which makes the ratio 1 and the cutoff constant.
    if (settings.type != Filter::Type::none) {
        settings.from = PitchField(fields, "from", at);
        settings.to = fields.contains("to") ? PitchField(fields, "to", at) : settings.from;
        settings.q = Number(fields, "q", at, 0.3, 20.0, settings.q);
    }
    return settings;
}

Signal FilteredNoise(double length, const FilterSettings& settings, const Envelope& envelope, engine::Random& random) {
    Signal out(SamplesOf(length));
    Filter filter(settings.type, settings.q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // One random number is drawn per sample whatever the filter, so changing a part's length
        // shifts the noise of parts rendered later from the same generator.
        const float white = random.Value01() * 2.f - 1.f;
        out[i] = static_cast<float>(filter.Process(white, settings.CutoffAt(t / length)) * envelope.Level(t, length));
    }
    return out;
}

// Adds `part` into `into` from sample `offset`, growing `into` as needed.
void MixIn(Signal& into, const Signal& part, std::size_t offset, double gain) {
    if (into.size() < offset + part.size()) {
        into.resize(offset + part.size(), 0.f);
    }
    for (std::size_t i = 0; i < part.size(); ++i) {
        // Sums may go beyond 1 here; Synthesise scales the finished clip to its peak.
        into[offset + i] += static_cast<float>(part[i] * gain);
    }
}

// Adds `part` into the loop `into` from sample `offset`, wrapping past the end to the start.
void MixInLoop(Signal& into, const Signal& part, std::size_t offset, double gain) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        // `into` must already have its final length and not be empty, as the index is taken modulo
        // its size. A 0.18 s kick struck 0.125 s before the end puts its last 0.055 s at the start
        // of the loop.
        into[(offset + i) % into.size()] += static_cast<float>(part[i] * gain);
    }
}

// ---------------------------------------------------------------------------------------------
// One-shot kinds

double Duration(const json& object, const std::string& where) { return Number(object, "duration", where, 0.005, longestOneShot); }

// Declared ahead because RenderLayered and RenderPart call each other.
Signal RenderPart(const json& part, const std::string& where, engine::Random& random, int depth);

Signal RenderTone(const json& part, const std::string& where) {
    const double frequency = PitchField(part, "freq", where);
    return Oscillate(ParseWave(part, where), [frequency](double) { return frequency; }, Duration(part, where),
                     ParseEnvelope(part, where), ParseVibrato(part, where));
}

Signal RenderChirp(const json& part, const std::string& where) {
    const double from = PitchField(part, "from", where);
    const double to = PitchField(part, "to", where);
    const double length = Duration(part, where);
    const std::string curve = Text(part, "curve", where, "exp");
    if (curve != "exp" && curve != "linear") {
        throw ToolError(where + ": unknown curve \"" + curve + "\" (known: exp, linear)");
    }
    // From 200 to 800 Hz, the halfway point is 400 Hz on the exp curve and 500 Hz on the linear
    // one. Each lambda is wrapped in std::function because the two have different types, which the
    // conditional operator cannot join.
    const auto frequencyAt = curve == "exp" ? std::function<double(double)>([=](double t) { return from * std::pow(to / from, t / length); })
                                            : std::function<double(double)>([=](double t) { return from + (to - from) * t / length; });
    return Oscillate(ParseWave(part, where), frequencyAt, length, ParseEnvelope(part, where), ParseVibrato(part, where));
}

Signal RenderNoise(const json& part, const std::string& where, engine::Random& random) {
    return FilteredNoise(Duration(part, where), ParseFilter(part, where), ParseEnvelope(part, where), random);
}

// Notes one after the other, `step` seconds apart, each `length` seconds long.
Signal RenderArpeggio(const json& part, const std::string& where) {
    const std::vector<double> notes = PitchList(part, "notes", where);
    const double step = Number(part, "step", where, 0.005, 2.0);
    // Without a "length" each note ends as the next begins; a longer one overlaps it. Three notes
    // with step 0.1 and length 0.3 start at 0, 0.1 and 0.2 s and make a 0.5 s clip.
    const double length = Number(part, "length", where, 0.005, longestOneShot, step);
    const Wave wave = ParseWave(part, where);
    const Envelope envelope = ParseEnvelope(part, where);
    const Vibrato vibrato = ParseVibrato(part, where);
    Signal out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double frequency = notes[i];
        MixIn(out, Oscillate(wave, [frequency](double) { return frequency; }, length, envelope, vibrato),
              SamplesOf(step * static_cast<double>(i)), 1.0);
    }
    return out;
}

Signal RenderChord(const json& part, const std::string& where) {
    const std::vector<double> notes = PitchList(part, "notes", where);
    const double length = Duration(part, where);
    const Wave wave = ParseWave(part, where);
    const Envelope envelope = ParseEnvelope(part, where);
    const Vibrato vibrato = ParseVibrato(part, where);
    Signal out;
    for (const double frequency : notes) {
        // All notes start at sample 0 with the same length, so the clip lasts `duration` however
        // many there are.
        MixIn(out, Oscillate(wave, [frequency](double) { return frequency; }, length, envelope, vibrato), 0, 1.0);
    }
    return out;
}

// Parts laid over each other, each starting `at` seconds in with its own `gain`.
Signal RenderLayered(const json& part, const std::string& where, engine::Random& random, int depth) {
    if (depth >= deepestLayering) {
        throw ToolError(where + ": layers are nested more than " + std::to_string(deepestLayering) + " deep");
    }
    if (!part.contains("layers") || !part["layers"].is_array() || part["layers"].empty()) {
        throw ToolError(where + ": \"layers\" must be a list of parts");
    }
    Signal out;
    for (std::size_t i = 0; i < part["layers"].size(); ++i) {
        const json& layer = part["layers"][i];
        const std::string at = where + " layer " + std::to_string(i);
        if (!layer.is_object()) {
            throw ToolError(at + " is not an object");
        }
        const double start = Number(layer, "at", at, 0.0, longestOneShot, 0.0);
        const double gain = Number(layer, "gain", at, 0.0, 4.0, 1.0);
        // Layers are rendered in list order from one shared generator, so adding, removing or
        // moving a noise layer changes the noise of those after it. The clip grows to its latest
        // end: a 1 s part starting at 0.5 s makes it 1.5 s.
        MixIn(out, RenderPart(layer, at, random, depth + 1), SamplesOf(start), gain);
    }
    return out;
}

// Picks the renderer by "kind", both for a whole one-shot clip and for each layer. Synthesise
// takes music and noise_loop before calling this, so as a layer they end in the throw below.
Signal RenderPart(const json& part, const std::string& where, engine::Random& random, int depth) {
    const std::string kind = Text(part, "kind", where);
    if (kind == "tone") {
        return RenderTone(part, where);
    }
    if (kind == "chirp") {
        return RenderChirp(part, where);
    }
    if (kind == "noise") {
        return RenderNoise(part, where, random);
    }
    if (kind == "arpeggio") {
        return RenderArpeggio(part, where);
    }
    if (kind == "chord") {
        return RenderChord(part, where);
    }
    if (kind == "layered") {
        return RenderLayered(part, where, random, depth);
    }
    throw ToolError(where + ": unknown kind \"" + kind + "\" (known: tone, chirp, noise, arpeggio, chord, layered, music, noise_loop)");
}

// ---------------------------------------------------------------------------------------------
// Loop kinds

// The steps of a pattern: whitespace-separated tokens, "|" bar lines ignored.
std::vector<std::string> PatternTokens(const std::string& pattern) {
    std::vector<std::string> tokens;
    std::string token;
    // The added space ends the last token like the others. "C4 - | E4" gives C4, - and E4. A bar
    // is dropped only when it stands alone, so "C4|" stays one token and later fails as a note
    // name.
    for (const char c : pattern + " ") {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!token.empty() && token != "|") {
                tokens.push_back(token);
            }
            token.clear();
        } else {
            token += c;
        }
    }
    return tokens;
}

// Has to name the same drums as Drum, which gives an empty signal for a name it does not know.
bool IsDrum(const std::string& drum) { return drum == "kick" || drum == "snare" || drum == "hat" || drum == "tick"; }

// One drum hit. The noisy drums draw on `random`, so every hit differs a little.
Signal Drum(const std::string& drum, engine::Random& random) {
    Envelope struck;
    // Each release set below is at least as long as its sound, so the envelope starts to fall
    // right after this 1 ms attack.
    struck.attack = 0.001;
    if (drum == "kick") {
        struck.release = 0.18;
        // The pitch drops from 45 + 115 = 160 Hz at the strike to about 45.5 Hz at 0.18 s, where
        // the exponential has shrunk to e^-5.4.
        return Oscillate(Wave::sine, [](double t) { return 45.0 + 115.0 * std::exp(-t * 30.0); }, 0.18, struck, {});
    }
    if (drum == "snare") {
        struck.release = 0.14;
        Signal out = FilteredNoise(0.14, {Filter::Type::bandpass, 1800.0, 1200.0, 0.8}, struck, random);
        struck.release = 0.07;
        MixIn(out, Oscillate(Wave::triangle, [](double) { return 190.0; }, 0.07, struck, {}), 0, 0.5);
        return out;
    }
    if (drum == "hat") {
        struck.release = 0.04;
        return FilteredNoise(0.04, {Filter::Type::highpass, 7000.0, 7000.0, 0.707}, struck, random);
    }
    if (drum == "tick") {
        struck.release = 0.014;
        Signal out = Oscillate(Wave::triangle, [](double) { return 2300.0; }, 0.014, struck, {});
        MixIn(out, FilteredNoise(0.008, {Filter::Type::highpass, 4000.0, 4000.0, 0.707}, struck, random), 0, 0.6);
        return out;
    }
    return {};
}

// A loop of `beats` beats at `bpm`, each beat cut into `stepsPerBeat` steps. Tracks name a note (or
// notes joined by "+") per step, "-" to hold the one before, "." for silence; drum patterns put
// "x" (or "X", louder) where a drum is struck.
Signal RenderMusic(const json& entry, const std::string& where, engine::Random& random) {
    const double bpm = Number(entry, "bpm", where, 40.0, 300.0);
    const int beats = WholeNumber(entry, "beats", where, 1, 64);
    const int stepsPerBeat = WholeNumber(entry, "stepsPerBeat", where, 1, 8, 2);
    const auto steps = static_cast<std::size_t>(beats * stepsPerBeat);
    // At 120 bpm, 8 beats of 2 steps make 16 steps of 60 / 120 / 2 = 0.25 s, a loop of 4 s or
    // 176400 samples.
    const double stepSeconds = 60.0 / bpm / stepsPerBeat;
    if (stepSeconds * static_cast<double>(steps) > longestLoop) {
        throw ToolError(where + ": the loop lasts more than " + json(longestLoop).dump() + " s");
    }
    Signal loop(SamplesOf(stepSeconds * static_cast<double>(steps)), 0.f);
    // Converted from the time since the loop's start, so rounding to whole samples does not add up
    // over the steps.
    const auto stepStart = [&](std::size_t step) { return SamplesOf(stepSeconds * static_cast<double>(step)); };

    const json tracks = entry.value("tracks", json::array());
    if (!tracks.is_array()) {
        throw ToolError(where + ": \"tracks\" must be a list");
    }
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const json& track = tracks[t];
        const std::string at = where + " track " + std::to_string(t);
        if (!track.is_object()) {
            throw ToolError(at + " is not an object");
        }
        const std::vector<std::string> tokens = PatternTokens(Text(track, "pattern", at));
        if (tokens.size() != steps) {
            throw ToolError(at + ": the pattern has " + std::to_string(tokens.size()) + " steps, the loop " + std::to_string(steps));
        }
        const Wave wave = ParseWave(track, at);
        const Envelope envelope = ParseEnvelope(track, at);
        const Vibrato vibrato = ParseVibrato(track, at);
        const double gain = Number(track, "gain", at, 0.0, 4.0, 1.0);
        // Each note is found with its length in steps, then rendered once.
        for (std::size_t i = 0; i < steps; ++i) {
            // A hold needs a note or another hold before it. Step 0 has neither, so a note cannot
            // be carried round from the loop's end, and in "C4 . -" step 2 is refused. In a run of
            // holds the first one has already passed this test.
            if (tokens[i] == "-" && (i == 0 || tokens[i - 1] == ".")) {
                throw ToolError(at + ": step " + std::to_string(i) + " holds a note that is not there");
            }
            if (tokens[i] == "-" || tokens[i] == ".") {
                continue;
            }
            // In "C4 - - ." the note covers 3 steps, 0.75 s at 0.25 s a step; its holds are then
            // skipped by the test above.
            std::size_t held = 1;
            while (i + held < steps && tokens[i + held] == "-") {
                ++held;
            }
            const double length = stepSeconds * static_cast<double>(held);
            // The added "+" lets each name end the same way: "C4+E4" becomes "C4+E4+" and yields
            // C4, then E4. Names reach Pitch as text, so a frequency in Hz cannot stand here, and
            // the empty name in "C4++E4" is refused.
            std::string names = tokens[i] + "+";
            for (std::size_t plus = names.find('+'); plus != std::string::npos; plus = names.find('+')) {
                const double frequency = Pitch(json(names.substr(0, plus)), at + " step " + std::to_string(i));
                names.erase(0, plus + 1);
                MixInLoop(loop, Oscillate(wave, [frequency](double) { return frequency; }, length, envelope, vibrato), stepStart(i), gain);
            }
        }
    }

    const json& drums = Object(entry, "drums", where);
    const double drumGain = Number(entry, "drumGain", where, 0.0, 4.0, 1.0);
    // The JSON library keeps object keys sorted, so drums are rendered in name order whatever
    // their order in the list. They share one generator: an extra hat changes the noise of the
    // snares and ticks rendered after it.
    for (const auto& [drum, patternValue] : drums.items()) {
        const std::string at = where + " drum " + drum;
        if (!IsDrum(drum)) {
            throw ToolError(at + ": unknown drum (known: kick, snare, hat, tick)");
        }
        if (!patternValue.is_string()) {
            throw ToolError(at + ": the pattern must be a text");
        }
        std::string pattern;
        // Each character left is one step, unlike a track's spaced tokens: "x..x|X..." is 8 steps.
        for (const char c : patternValue.get<std::string>()) {
            if (c != ' ' && c != '|') {
                pattern += c;
            }
        }
        if (pattern.size() != steps) {
            throw ToolError(at + ": the pattern has " + std::to_string(pattern.size()) + " steps, the loop " + std::to_string(steps));
        }
        for (std::size_t i = 0; i < steps; ++i) {
            if (pattern[i] == 'x' || pattern[i] == 'X') {
                MixInLoop(loop, Drum(drum, random), stepStart(i), drumGain * (pattern[i] == 'X' ? 1.0 : 0.7));
            } else if (pattern[i] != '.') {
                throw ToolError(at + ": step " + std::to_string(i) + " is '" + std::string(1, pattern[i]) + "', not x, X or .");
            }
        }
    }
    return loop;
}

// Filtered noise that swells `lfo.rate` times a second by `lfo.depth`, with an optional low tone
// under it; rates are rounded to whole cycles per loop, and the filter runs round the loop twice
// so that its state at the end meets its state at the start.
Signal RenderNoiseLoop(const json& entry, const std::string& where, engine::Random& random) {
    const double length = Number(entry, "duration", where, 0.25, longestLoop);
    const FilterSettings settings = ParseFilter(entry, where);
    const json& lfo = Object(entry, "lfo", where);
    const double rate = Number(lfo, "rate", where + " lfo", 0.0, 40.0, 0.0);
    const double depth = Number(lfo, "depth", where + " lfo", 0.0, 1.0, 0.0);
    // A rate of 0.3 over 4 s is 1.2 cycles and becomes 1, so the swell ends where it began. A rate
    // that rounds to 0 gives no swell: the cosine stays at 1, and so does the level.
    const double swells = std::round(rate * length);
    const std::size_t count = SamplesOf(length);
    const double exactLength = static_cast<double>(count) / sampleRate;
    const auto swellAt = [&](std::size_t i) {
        // Starts each cycle at full level and dips to 1 - depth halfway through: depth 0.4 moves
        // it between 1 and 0.6.
        return 1.0 - depth * (0.5 - 0.5 * std::cos(2.0 * pi * swells * static_cast<double>(i) / static_cast<double>(count)));
    };

    // Drawn once and kept, since both passes below must filter the same samples for the ends to
    // meet.
    Signal white(count);
    for (float& sample : white) {
        sample = random.Value01() * 2.f - 1.f;
    }
    Signal loop(count);
    Filter filter(settings.type, settings.q);
    // The first pass serves only for the filter state it leaves; the second overwrites all its
    // samples.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < count; ++i) {
            // The sweep goes out and back, so the cutoff too ends where it starts.
            const double x = 0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i) / static_cast<double>(count));
            loop[i] = static_cast<float>(filter.Process(white[i], settings.CutoffAt(x)) * swellAt(i));
        }
    }
    if (entry.contains("rumble")) {
        const json& rumble = Object(entry, "rumble", where);
        // A tone of 55 Hz over 2.5 s is 137.5 cycles and becomes 138, which is 55.2 Hz; the slight
        // shift lets the sine close on itself at the seam.
        const double cycles = std::max(1.0, std::round(PitchField(rumble, "freq", where + " rumble") * exactLength));
        const double gain = Number(rumble, "gain", where + " rumble", 0.0, 4.0, 1.0);
        for (std::size_t i = 0; i < count; ++i) {
            const double phase = cycles * static_cast<double>(i) / static_cast<double>(count);
            // Added after the filter, so the noise's cutoff does not touch the tone, but it swells
            // together with the noise.
            loop[i] += static_cast<float>(gain * std::sin(2.0 * pi * phase) * swellAt(i));
        }
    }
    return loop;
}

// ---------------------------------------------------------------------------------------------
// Output

struct Clip {
    // Also the stem of the WAV file and the source of the noise seed, so renaming a clip changes
    // its noise.
    std::string name;
    bool loop = false;
    // One channel; within -1..1 once Synthesise has scaled it.
    Signal samples;
};

// The clip's name seeds its noise, so a clip sounds the same in every build and two clips of
// the same recipe still differ.
std::uint64_t SeedOf(const std::string& name, std::uint64_t extra) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    // An `extra` of 0, used when "seed" is absent, leaves the name's hash as it is. Multiplying by
    // an odd number keeps different extras different in 64 bits, so for one name no two seeds give
    // the same result.
    return hash ^ (extra * 0x9E3779B97F4A7C15ULL);
}

// Turns one list entry into a finished clip: name check, seeded generator, renderer by kind,
// length check, then scaling. The name joins `where` early so that later errors say which clip
// they mean.
Clip Synthesise(const json& entry, const std::string& where) {
    Clip clip;
    clip.name = Text(entry, "name", where);
    const std::string at = where + " (" + clip.name + ")";
    if (!IsSafeFileStem(clip.name)) {
        throw ToolError(at + ": the name must use only letters, digits, '_', '-' and '.'");
    }
    engine::Random random(SeedOf(clip.name, static_cast<std::uint64_t>(WholeNumber(entry, "seed", at, 0, 1 << 30, 0))));
    const std::string kind = Text(entry, "kind", at);
    if (kind == "music") {
        clip.loop = true;
        clip.samples = RenderMusic(entry, at, random);
    } else if (kind == "noise_loop") {
        clip.loop = true;
        clip.samples = RenderNoiseLoop(entry, at, random);
    } else {
        clip.samples = RenderPart(entry, at, random, 0);
    }
    // Parts bound their own start and length but not the sum: a layer of 2 s starting at 3 s makes
    // 5 s and is refused here. Exactly 4 s, 176400 samples, passes. The loop renderers apply their
    // own limit.
    if (!clip.loop && static_cast<double>(clip.samples.size()) > longestOneShot * sampleRate) {
        throw ToolError(at + ": lasts more than " + json(longestOneShot).dump() + " s");
    }
    float peak = 0.f;
    for (const float sample : clip.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // Catches a clip whose gains are all 0, and keeps the division below away from zero.
    if (peak < 1e-6f) {
        throw ToolError(at + ": is silent");
    }
    // Every clip is brought to its own peak level, so loudness is set in the list, not by chance.
    const auto scale = static_cast<float>(Number(entry, "peak", at, 0.05, 1.0, 0.7) / peak);
    // A mix that peaks at 1.4, with the default "peak" of 0.7, is halved.
    for (float& sample : clip.samples) {
        sample *= scale;
    }
    return clip;
}

// Least significant byte first, as WAV wants, whatever the machine's own order: 44100 in 4 bytes
// is 44 AC 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// 16-bit PCM, one channel.
void WriteWav(const fs::path& path, const Signal& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // This size leaves out the "RIFF" tag and itself, so of the 44 header bytes 36 count: one
    // second of sound has 88200 data bytes and gives 88236 here.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);                // format chunk size
    PutLittleEndian(bytes, 1, 2);                 // PCM
    PutLittleEndian(bytes, 1, 2);                 // channels
    PutLittleEndian(bytes, sampleRate, 4);
    PutLittleEndian(bytes, sampleRate * 2, 4);    // bytes per second
    PutLittleEndian(bytes, 2, 2);                 // bytes per frame
    PutLittleEndian(bytes, 16, 2);                // bits per sample
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples) {
        // Scaled evenly both ways: -1 and 1 become -32767 and 32767, and 0.7 becomes 22937. The
        // clamp holds a sample that rounding has carried past full scale.
        const auto value = static_cast<std::int16_t>(std::clamp(std::lround(sample * 32767.f), -32767L, 32767L));
        // Through uint16_t a negative value keeps its 16-bit pattern: -2 is 0xFFFE, written as FE
        // FF.
        PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One test covers both a file that did not open and a write that failed.
    if (!out) {
        throw ToolError("cannot write " + path.string());
    }
}

// Renders and writes clip by clip, so memory holds one clip's samples at a time. A list that fails
// the checks before the folder is touched leaves earlier output as it was; a fault in a later
// entry leaves the clips written so far and no index.
int Run(const fs::path& listFile, const fs::path& outFolder) {
    const json root = ReadJsonFile(listFile);
    const std::string file = listFile.string();
    if (!root.is_object() || !root.contains("sounds") || !root["sounds"].is_array()) {
        throw ToolError(file + ": \"sounds\" must be a list");
    }
    fs::create_directories(outFolder);
    const fs::path indexFile = outFolder / "index.json";
    fs::remove(indexFile);  // written last: its presence says every clip is in place

    json index = {{"sampleRate", sampleRate}, {"sounds", json::array()}};
    std::set<std::string> files;
    double seconds = 0.0;
    for (std::size_t i = 0; i < root["sounds"].size(); ++i) {
        const json& entry = root["sounds"][i];
        const std::string where = file + " sound " + std::to_string(i);
        if (!entry.is_object()) {
            throw ToolError(where + " is not an object");
        }
        const Clip clip = Synthesise(entry, where);
        const std::string name = clip.name + ".wav";
        // Tested before the write, so a second entry of the same name cannot overwrite the first
        // clip.
        if (!files.insert(name).second) {
            throw ToolError(where + " (" + clip.name + "): the name is listed twice");
        }
        WriteWav(outFolder / name, clip.samples);
        const double length = static_cast<double>(clip.samples.size()) / sampleRate;
        seconds += length;
        index["sounds"].push_back({{"name", clip.name}, {"file", name}, {"samples", clip.samples.size()},
                                   {"seconds", length}, {"loop", clip.loop}});
    }
    // Reached only when all entries succeeded, so a failed run deletes no old clips. `files` holds
    // names with their extension, as RemoveUnlisted compares whole file names.
    RemoveUnlisted(outFolder, ".wav", files);
    WriteTextFile(indexFile, index.dump(2) + "\n");
    engine::log::Info("make_sounds: {} clips, {:.1f} s in all, in {}", files.size(), seconds, outFolder.string());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Wrong usage exits with 2, apart from the 1 that RunTool gives for a fault in the list or the
    // files.
    if (argc != 3) {
        engine::log::Error("usage: make_sounds <sounds.json> <output folder>");
        return 2;
    }
    return RunTool("make_sounds", [&] { return Run(argv[1], argv[2]); });
}
