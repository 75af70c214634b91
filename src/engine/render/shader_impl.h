#pragma once
// The source and GL programs behind a Shader (renderer only). A shader file holds `#vertex` and
// `#fragment` sections, with `#pass` between passes; a pass without `#vertex` gets the plain stage that
// places the mesh and hands on v_uv. The version line and float precision are added here, and the
// attributes are bound by name: a_position, a_colour, a_uv, a_uv2.

#include "engine/render/gl.h"
#include "engine/render/material.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Shader::Impl {
    struct Stage {
        std::string text;
        int firstLine = 1; ///< line of the file the text starts at, for the driver's messages
    };
    struct PassSource {
        Stage vertex, fragment;
    };
    struct Program {
        GLuint name = 0;
        std::unordered_map<std::string, GLint> locations;
        GLint location(const std::string& uniform);
    };

    std::string fileName;
    std::vector<PassSource> passes;
    /// Uniforms the source declares, for `Material::hasProperty`.
    std::vector<std::string> uniforms;
    std::vector<Program> programs;
    uint64_t generation = 0;
    bool failed = false;

    Impl() = default;
    Impl(const Impl&) = delete;
    ~Impl();

    /// Splits a shader file into passes; false with `error` set when it has none or a pass lacks a stage.
    bool parse(std::string_view text, std::string& error);
    /// Builds the programs for the current context, once; false (logged with the file and the driver's
    /// message) when a stage does not compile or link.
    bool compile();
    Program* program(int pass);
};

/// The shader drawn with when a material has none, or one that failed: texture x vertex colour x _Color.
Shader& defaultShader();

} // namespace engine
