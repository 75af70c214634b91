/*
 * Turns shader text into GL programs and caches shaders by name. Shader::find maps a name to a
 * content file, makeShader parses it into passes, and compile builds one program per pass for the
 * current GL context. Parsing needs no context, so a shader can be loaded first and compiled when
 * program() first asks for it. The stored generation ties the programs to their context; when that
 * changes, they are built again from the kept source.
 */
#include "engine/render/material.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/render/shader_impl.h"
#include "engine/scene/world.h"

#include <map>
#include <regex>
#include <sstream>

namespace engine {
namespace {

// A content file for this name wins; find falls back to the built-in source only when there is
// none.
constexpr const char* defaultName = "Sprite";

// Kept in the program, not in content, so that drawing never lacks a shader.
constexpr const char* defaultSource = R"(#vertex
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec4 u_tint;
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
in vec3 a_position;
in vec4 a_colour;
in vec2 a_uv;
out vec4 v_colour;
out vec2 v_uv;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    vec4 c = a_colour * u_tint * _Color;
    v_colour = vec4(c.rgb * c.a, c.a);
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#fragment
uniform sampler2D _MainTex;
in vec4 v_colour;
in vec2 v_uv;
out vec4 fragColour;
void main() {
    fragColour = texture(_MainTex, v_uv) * v_colour;
}
)";

// The vertex stage of a pass that has none: the mesh placed by the camera and the model, its first texture
// coordinates handed on as v_uv. Full-screen passes and most effects need no more.
constexpr const char* plainVertexStage = R"(uniform mat4 u_viewProjection;
uniform mat4 u_model;
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    v_uv = a_uv;
}
)";

// The index is the attribute location, so the order must match the vertex layout of whatever is
// drawn.
const char* attributeNames[] = {"a_position", "a_colour", "a_uv", "a_uv2"};

// Null marks a shader that failed to load. The map owns the shaders, and find hands out raw
// pointers into it.
Global<std::map<std::string, std::shared_ptr<Shader>, std::less<>>> shaders;

// Slashes are flattened, so "Effects/Glow" is read from "shaders/Effects_Glow.glsl".
std::string fileFor(std::string_view name) {
    std::string file(name);
    for (char& c : file)
        if (c == '/') c = '_';
    return "shaders/" + file + ".glsl";
}

// The length GL reports includes the terminating null, which is trimmed with trailing newlines. At
// least one byte is allocated, even for an empty log.
std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(size_t(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n'))
        text.pop_back();
    return text;
}

GLuint compileStage(GLenum kind, const Shader::Impl::Stage& stage, std::string& error) {
    std::string text = "#version 300 es\nprecision highp float;\n#line " + std::to_string(stage.firstLine) +
                       "\n" + stage.text;
    GLuint s = glCreateShader(kind);
    const char* p = text.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = infoLog(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Null, already logged, when parsing or compiling fails. Without a GL context only the syntax of
// the sections is checked.
std::shared_ptr<Shader> makeShader(std::string name, std::string_view text, std::string fileName) {
    auto shader = std::make_shared<Shader>();
    shader->shaderName = std::move(name);
    shader->impl = std::make_shared<Shader::Impl>();
    shader->impl->fileName = std::move(fileName);
    std::string error;
    if (!shader->impl->parse(text, error)) {
        log::error("{}: {}", shader->impl->fileName, error);
        return nullptr;
    }
    shader->passes = int(shader->impl->passes.size());
    if (gl::generation() && !shader->impl->compile()) return nullptr;
    return shader;
}

} // namespace

// Lines before the first section marker, or between #pass and the next one, belong to no stage and
// are dropped. Trailing spaces and carriage returns are ignored when matching markers, so files
// with Windows line ends work.
bool Shader::Impl::parse(std::string_view text, std::string& error) {
    passes.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    Stage* stage = nullptr;
    int number = 0;
    passes.emplace_back();
    while (std::getline(in, line)) {
        ++number;
        std::string_view trimmed(line);
        while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' '))
            trimmed.remove_suffix(1);
        if (trimmed == "#pass") {
            passes.emplace_back();
            // `stage` points into `passes`, whose growth may move the elements, so it must not
            // outlive the emplace_back.
            stage = nullptr;
        } else if (trimmed == "#vertex" || trimmed == "#fragment") {
            stage = trimmed == "#vertex" ? &passes.back().vertex : &passes.back().fragment;
            stage->firstLine = number + 1;
        } else if (stage) {
            stage->text += line;
            stage->text += '\n';
        }
    }
    for (size_t i = 0; i < passes.size(); ++i) {
        if (passes[i].fragment.text.empty()) {
            error = "pass " + std::to_string(i) + " needs a #fragment section";
            return false;
        }
        if (passes[i].vertex.text.empty()) passes[i].vertex = {plainVertexStage, 1};
    }
    static const std::regex uniformDeclaration(R"(uniform\s+\w+\s+(\w+))");
    uniforms.clear();
    std::string all(text);
    for (auto it = std::sregex_iterator(all.begin(), all.end(), uniformDeclaration);
         it != std::sregex_iterator(); ++it)
        uniforms.push_back((*it)[1]);
    return true;
}

// The generation is recorded before building, so a failure is also remembered and is neither
// retried nor logged again in the same context. Old programs are dropped without deletion because
// their names died with their context.
bool Shader::Impl::compile() {
    if (gl::owns(generation)) return !failed;
    programs.clear();
    generation = gl::generation();
    failed = false;
    for (size_t i = 0; i < passes.size(); ++i) {
        std::string error;
        GLuint vs = compileStage(GL_VERTEX_SHADER, passes[i].vertex, error);
        GLuint fs = vs ? compileStage(GL_FRAGMENT_SHADER, passes[i].fragment, error) : 0;
        Program program;
        if (vs && fs) {
            program.name = glCreateProgram();
            glAttachShader(program.name, vs);
            glAttachShader(program.name, fs);
            // Attribute bindings take effect at the next link, so they must come before
            // glLinkProgram.
            for (GLuint a = 0; a < 4; ++a)
                glBindAttribLocation(program.name, a, attributeNames[a]);
            glLinkProgram(program.name);
            GLint ok = 0;
            glGetProgramiv(program.name, GL_LINK_STATUS, &ok);
            if (!ok) {
                error = infoLog(program.name, true);
                glDeleteProgram(program.name);
                program.name = 0;
            }
        }
        // A linked program keeps its attached shaders alive; these calls only give up our hold on
        // them.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        if (!program.name) {
            log::error("{}: pass {} does not compile: {}", fileName, i, error);
            failed = true;
        }
        // Failed passes are stored too, with name 0, so that an index in `programs` stays the pass
        // number.
        programs.push_back(std::move(program));
    }
    return !failed;
}

// One failed pass makes the whole shader unusable: null for every pass. The pointer holds until
// the programs are rebuilt.
Shader::Impl::Program* Shader::Impl::program(int pass) {
    if (!compile() || pass < 0 || size_t(pass) >= programs.size()) return nullptr;
    return &programs[size_t(pass)];
}

// Absent uniforms are cached as well, as -1, which GL ignores when a value is set.
GLint Shader::Impl::Program::location(const std::string& uniform) {
    auto it = locations.find(uniform);
    if (it != locations.end()) return it->second;
    GLint l = glGetUniformLocation(name, uniform.c_str());
    locations.emplace(uniform, l);
    return l;
}

Shader::Impl::~Impl() {
    if (gl::owns(generation))
        for (auto& p : programs)
            if (p.name) glDeleteProgram(p.name);
}

Shader& defaultShader() {
    // Process-wide: its source never changes; the programs follow the context through `generation`.
    static std::shared_ptr<Shader> builtIn = [] {
        auto s = std::make_shared<Shader>();
        s->shaderName = defaultName;
        s->impl = std::make_shared<Shader::Impl>();
        s->impl->fileName = "the built-in sprite shader";
        std::string error;
        s->impl->parse(defaultSource, error);
        return s;
    }();
    return *builtIn;
}

// Null when the shader is missing or broken. The built-in shader is returned without being cached,
// so a content file of that name is still picked up by a later call.
Shader* Shader::find(std::string_view name) {
    auto& cache = shaders.get();
    if (auto it = cache.find(name); it != cache.end()) {
        // A cached failure stays quiet: it was reported once.
        if (it->second && gl::generation() && !it->second->impl->compile()) return nullptr;
        return it->second.get();
    }
    std::string file = fileFor(name);
    World* w = World::currentOrNull();
    std::shared_ptr<Shader> shader;
    if (w && w->hasResources() && w->resources().exists(file)) {
        if (auto text = w->resources().readFile(file)) shader = makeShader(std::string(name), *text, file);
    } else if (name == defaultName) {
        return &defaultShader();
    } else {
        log::error("no shader \"{}\" ({})", name, file);
    }
    // Failures are stored as null, so a missing file is looked up and logged once.
    cache.emplace(std::string(name), shader);
    return shader.get();
}

ENGINE_TYPE(Shader, engine::Asset) {
    type.field("shaderName", &Shader::shaderName);
    type.field("passes", &Shader::passes);
}

} // namespace engine
