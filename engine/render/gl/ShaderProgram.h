#pragma once
// A linked GLSL program. The sources are written once for both desktop GL 3.3 core and GL ES 3.0:
// Build prepends the version line (and ES's default precision), so a source starts at its first
// declaration. Compile and link errors come back as text naming the program and the stage.

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

class ShaderProgram final {
public:
    // Null on failure, with `error` holding the driver's log prefixed by `name` and the stage.
    static std::unique_ptr<ShaderProgram> Build(std::string_view name, std::string_view vertexSource,
                                                std::string_view fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // Uniform setters on the program in use; a name the program does not have is ignored (the
    // driver drops uniforms a shader never reads).
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const glm::vec2& value);
    void Set(std::string_view uniform, const glm::vec3& value);
    void Set(std::string_view uniform, const glm::vec4& value);
    void Set(std::string_view uniform, const glm::mat3& value);
    void Set(std::string_view uniform, const glm::mat4& value);

    unsigned id() const { return program; }

private:
    explicit ShaderProgram(unsigned program) : program(program) {}
    int Location(std::string_view uniform);

    unsigned program = 0;
    std::unordered_map<std::string, int> locations;
};

}  // namespace engine::gl
