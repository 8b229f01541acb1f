#pragma once
// A list of keys of one animated value, sampled at a clip time. Numbers, vectors and colours are
// interpolated linearly between neighbouring keys; flags and names (sprites) hold the value of the
// last key at or before the time. Before the first key the first value holds, after the last key the last.

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T>
struct Key final {
    float time = 0.0f;  // seconds from the clip's start
    T value{};
};

template <class T>
class KeyTrack final {
public:
    KeyTrack() = default;
    explicit KeyTrack(std::vector<Key<T>> keys) : keys(std::move(keys)) {
        std::stable_sort(this->keys.begin(), this->keys.end(),
                         [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
    }

    bool empty() const { return keys.empty(); }

    // Requires a non-empty track.
    T Sample(float time) const {
        const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                            [](float t, const Key<T>& k) { return t < k.time; });
        if (after == keys.begin()) return keys.front().value;
        if (after == keys.end()) return keys.back().value;
        const Key<T>& before = *(after - 1);
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return before.value;
        } else {
            const float span = after->time - before.time;
            const float f = span > 0.0f ? (time - before.time) / span : 1.0f;
            return glm::mix(before.value, after->value, f);
        }
    }

private:
    std::vector<Key<T>> keys;
};

}  // namespace engine
