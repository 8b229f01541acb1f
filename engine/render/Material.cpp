/*
 * Keeps the named floats in an ordered map that can be searched by string_view.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

Material::Material(std::string name, std::string shaderName) : name(std::move(name)), shaderName(std::move(shaderName)) {}

void Material::SetFloat(std::string_view property, float value) {
    // The transparent comparer std::less<> lets find take the view itself, so a key string is
    // built only when a new property is added.
    const auto it = floatProperties.find(property);
    if (it != floatProperties.end()) {
        it->second = value;
    } else {
        floatProperties.emplace(std::string(property), value);
    }
}

float Material::GetFloat(std::string_view property) const {
    const auto it = floatProperties.find(property);
    return it == floatProperties.end() ? 0.0f : it->second;
}

// Tells a property set to 0 from one never set, as GetFloat returns 0 for both.
bool Material::HasFloat(std::string_view property) const { return floatProperties.find(property) != floatProperties.end(); }

}  // namespace engine
