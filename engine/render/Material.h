#pragma once
// How a surface is drawn: a shader by name, a colour, a texture by name, and named float
// properties (the sky's "_Rotation", in degrees). Materials are shared between renderers through
// std::shared_ptr<Material>; a renderer that needs its own values takes its own copy
// (MeshRenderer::material), so a change to it leaves every other user of the shared one alone.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Material final {
public:
    explicit Material(std::string name = "Default", std::string shaderName = "Standard");

    std::string name;
    std::string shaderName;
    // RGBA, each 0..1; alpha is opacity for the transparent shaders.
    glm::vec4 color{1.0f};
    // The texture's asset name; empty: untextured.
    std::string textureName;
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};

    void SetFloat(std::string_view property, float value);
    // 0 for a property never set, as a shader reads an unset uniform.
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const;
    const std::map<std::string, float, std::less<>>& floats() const { return floatProperties; }

private:
    std::map<std::string, float, std::less<>> floatProperties;
};

}  // namespace engine
