#pragma once
// Shaders by name ("Zubo/Color", "Unlit/Texture", from content/shaders/*.glsl) and materials: a shader with
// named properties. A shared material changes every renderer that uses it; `Renderer::material()` makes the
// renderer its own copy.

#include "engine/base/asset.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Texture;

class Shader : public Asset {
public:
    std::string name() const { return shaderName; }
    std::string shaderName;
    /// Number of passes (a blur has two).
    int passes = 1;
    struct Impl;
    std::shared_ptr<Impl> impl;
    /// A shader by name; null with a logged error when absent or it does not compile.
    static Shader* find(std::string_view name);
};

/// Colours are premultiplied by the shaders: Alpha is "over", Additive adds, Multiply darkens by the colour.
enum class BlendMode { Alpha, Additive, Multiply, Opaque };
inline std::array<std::pair<const char*, BlendMode>, 4> enumNames(BlendMode) {
    return {{{"Alpha", BlendMode::Alpha},
             {"Additive", BlendMode::Additive},
             {"Multiply", BlendMode::Multiply},
             {"Opaque", BlendMode::Opaque}}};
}

class Material : public Asset {
public:
    Material() = default;
    explicit Material(Shader* shader) : shader(shader) {}
    Shader* shader = nullptr;
    BlendMode blend = BlendMode::Alpha;
    /// The shader by name, as content gives it ("" when none).
    std::string shaderName() const;
    void setShaderName(std::string name);

    /// Set on this material, or declared as a uniform by its shader.
    bool hasProperty(const std::string& name) const;
    void setFloat(const std::string& name, float v) { floats[name] = v; }
    void setVector(const std::string& name, glm::vec4 v) { vectors[name] = v; }
    void setColour(const std::string& name, glm::vec4 c) { vectors[name] = c; }
    void setTexture(const std::string& name, std::shared_ptr<Texture> t) { textures[name] = std::move(t); }
    /// Unset properties read as 0, except "_Color", which is white.
    float getFloat(const std::string& name) const;
    glm::vec4 getVector(const std::string& name) const;
    Texture* getTexture(const std::string& name) const;
    /// "_MainTex" shorthands; offsets wrap when the texture repeats.
    glm::vec2 textureOffset(const std::string& name = "_MainTex") const;
    void setTextureOffset(const std::string& name, glm::vec2 offset);
    glm::vec2 textureScale(const std::string& name = "_MainTex") const;
    void setTextureScale(const std::string& name, glm::vec2 scale);
    /// "_MainTex" as content gives it: a texture by resource path (a record, for a repeating one).
    std::shared_ptr<Texture> mainTexture() const;
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture("_MainTex", std::move(texture)); }
    glm::vec4 colour() const { return getVector("_Color"); }
    void setColour(glm::vec4 c) { vectors["_Color"] = c; }

    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

} // namespace engine
