#pragma once
// What an animation's colour keys act on (a graphic's colour, RGBA 0..1). Found on the keyed
// object like AlphaTarget; the animation layer knows nothing of the UI.

#include <glm/vec4.hpp>

namespace engine {

class ColourTarget {
public:
    virtual void SetKeyedColour(const glm::vec4& colour) = 0;

protected:
    ColourTarget() = default;
    ColourTarget(const ColourTarget&) = default;
    ColourTarget& operator=(const ColourTarget&) = default;
    virtual ~ColourTarget() = default;
};

}  // namespace engine
