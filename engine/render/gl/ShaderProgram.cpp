/*
 * Turns a pair of GLSL sources into a linked program and sets its uniforms. Build compiles the
 * vertex stage, then the fragment stage, then links; a step that fails frees what was made before
 * it and leaves its log in `error`. The finished object owns the GL program and deletes it in its
 * destructor, so a context must be current then as well. The setters look a uniform up in this
 * program, but GL writes the value to whichever program is in use, so Use has to come before Set.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace engine::gl {

namespace {

// GLSL wants the version line ahead of everything else. The float precision is needed on ES, where
// a fragment shader has no default for it.
std::string VersionHeader() {
    if (epoxy_is_desktop_gl()) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the closing zero and is 0 when there is no log; at least one zeroed
    // char keeps the returned text terminated, and empty in that case.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

// Zero on failure, with `error` set.
GLuint Compile(GLenum stage, std::string_view source, std::string_view name, std::string& error) {
    // `text` points into this string, so it has to live until glShaderSource has copied it.
    const std::string full = VersionHeader() + std::string(source);
    const char* text = full.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(name) + ": the " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                                                    std::string_view fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name, error);
    if (vertex == 0) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion, so they go when the program does, whether the
    // link succeeded or not.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(name) + ": the program does not link: " + ProgramLog(program);
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, out of std::make_unique's reach.
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    if (program != 0) glDeleteProgram(program);
}

void ShaderProgram::Use() const { glUseProgram(program); }

// Asks the driver once per name. A missing uniform's -1 is remembered too, and glUniform calls
// ignore that location.
int ShaderProgram::Location(std::string_view uniform) {
    const std::string key(uniform);
    if (const auto found = locations.find(key); found != locations.end()) return found->second;
    const int location = glGetUniformLocation(program, key.c_str());
    locations.emplace(key, location);
    return location;
}

void ShaderProgram::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void ShaderProgram::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void ShaderProgram::Set(std::string_view uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view uniform, const glm::mat3& value) {
    // GL_FALSE means no transposing: glm stores its matrices by column, as GL reads them.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(std::string_view uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::gl
