// SPDX-License-Identifier: MIT
#include "engine/Render/Shader.h"

#include "base/Log.h"
#include "engine/Render/BuiltinShaders.h"
#include "engine/Render/GLContextGeneration.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// Compiles shader sources into a GL program on demand and feeds it uniforms. Use is the entry
// point: it forgets GL names left from an earlier context, builds through Build and Compile, and
// makes the program current. The Set overloads find their slot through Location and write to
// whichever program is current in GL, so Use must have succeeded on the same shader first. The
// program, property list and location cache are mutable because building happens behind const
// methods.
unsigned int Compile(GLenum stage, const std::string& source, std::string& error)
{
    const unsigned int shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::shared_ptr<Shader> Shader::Create(std::string name, std::string vertexSource, std::string fragmentSource)
{
    return std::shared_ptr<Shader>(
        new Shader(std::move(name), std::move(vertexSource), std::move(fragmentSource)));
}

// Compiles nothing yet, so it works without a context. Each known name yields one shared object,
// held by the static map; an unknown name gives null and is not remembered.
std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> builtins;
    if (auto found = builtins.find(name); found != builtins.end()) {
        return found->second;
    }
    auto sources = BuiltinShaders::Find(name);
    if (!sources) {
        return nullptr;
    }
    auto shader = Create(std::string(name), sources->vertex, sources->fragment);
    builtins.emplace(std::string(name), shader);
    return shader;
}

Shader::~Shader()
{
    // A program name has meaning only in the context generation that made it; in a later one the
    // same number may belong to another program, so it is not deleted then.
    if (program != 0 && generation == GLContextGeneration::Current()) {
        glDeleteProgram(program);
    }
}

bool Shader::Build() const
{
    std::string error;
    const unsigned int vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment stage is skipped when the vertex stage fails, so error holds the message of the
    // first failure.
    const unsigned int fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) {
            glDeleteShader(vertex);
        }
        Log::Error("Shader: \"{}\" does not compile: {}", shaderName, error);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Fixed slots let one vertex layout serve all programs built here. They take effect at link
    // time, so the bindings must precede glLinkProgram.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aNormal");
    glBindAttribLocation(program, 2, "aUv");
    glBindAttribLocation(program, 3, "aColor");
    glBindAttribLocation(program, 4, "aUv2");
    glBindAttribLocation(program, 5, "aJoints");
    glBindAttribLocation(program, 6, "aWeights");
    glLinkProgram(program);
    // The shaders are still attached, so this only marks them; GL frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("Shader: \"{}\" does not link: {}", shaderName, log);
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uniformName[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(uniformName), nullptr, &size, &type,
                           uniformName);
        if (uniformName[0] != '_') {
            continue;
        }
        UniformKind kind = UniformKind::Float;
        if (type == GL_FLOAT_VEC4) {
            kind = UniformKind::Color;
        } else if (type == GL_SAMPLER_2D) {
            kind = UniformKind::Texture;
        } else if (type != GL_FLOAT) {
            // Other types, such as a vec3 or a matrix, are left out even with the '_' prefix.
            continue;
        }
        declared.push_back({uniformName, kind, glGetUniformLocation(program, uniformName)});
    }
    return true;
}

bool Shader::Use() const
{
    // After a context change the program number, properties and locations are all stale.
    // Forgetting them makes the next step rebuild from the kept sources; were declared not
    // cleared, Build would append the properties a second time.
    if (program != 0 && generation != GLContextGeneration::Current()) {
        program = 0;
        declared.clear();
        locations.clear();
    }
    // failed sticks: sources that do not build are compiled and logged once, and later calls just
    // return false.
    if (program == 0 && !failed) {
        generation = GLContextGeneration::Current();
        failed = !Build();
    }
    if (failed) {
        return false;
    }
    glUseProgram(program);
    return true;
}

int Shader::Location(std::string_view uniform) const
{
    // Returned without caching, so a lookup made before the first Use does not pin the name to -1.
    if (program == 0) {
        return -1;
    }
    if (auto found = locations.find(uniform); found != locations.end()) {
        return found->second;
    }
    const std::string key(uniform);
    const int location = glGetUniformLocation(program, key.c_str());
    // A name the program lacks is cached as -1 too, and the Set overloads then skip it silently.
    locations.emplace(key, location);
    return location;
}

void Shader::Set(std::string_view uniform, int value) const
{
    if (int at = Location(uniform); at >= 0) {
        glUniform1i(at, value);
    }
}

void Shader::Set(std::string_view uniform, float value) const
{
    if (int at = Location(uniform); at >= 0) {
        glUniform1f(at, value);
    }
}

void Shader::Set(std::string_view uniform, Vector3 value) const
{
    if (int at = Location(uniform); at >= 0) {
        glUniform3fv(at, 1, glm::value_ptr(value));
    }
}

void Shader::Set(std::string_view uniform, Vector4 value) const
{
    if (int at = Location(uniform); at >= 0) {
        glUniform4fv(at, 1, glm::value_ptr(value));
    }
}

void Shader::Set(std::string_view uniform, const Matrix4& value) const
{
    if (int at = Location(uniform); at >= 0) {
        glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
    }
}

void Shader::Set(std::string_view uniform, const glm::mat3& value) const
{
    if (int at = Location(uniform); at >= 0) {
        glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(value));
    }
}

void Shader::Set(std::string_view uniform, const std::vector<Vector3>& values) const
{
    // Calling front() on an empty vector is undefined, so an empty list leaves the uniform as it
    // was.
    if (int at = Location(uniform); at >= 0 && !values.empty()) {
        glUniform3fv(at, static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
    }
}

void Shader::Set(std::string_view uniform, const std::vector<float>& values) const
{
    if (int at = Location(uniform); at >= 0 && !values.empty()) {
        glUniform1fv(at, static_cast<GLsizei>(values.size()), values.data());
    }
}

void Shader::Set(std::string_view uniform, const std::vector<Matrix4>& values) const
{
    if (int at = Location(uniform); at >= 0 && !values.empty()) {
        glUniformMatrix4fv(at, static_cast<GLsizei>(values.size()), GL_FALSE, glm::value_ptr(values.front()));
    }
}

} // namespace engine
