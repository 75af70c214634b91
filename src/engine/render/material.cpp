/*
 * Stores a material's values in maps keyed by property name, with separate maps for floats,
 * vectors and textures. Getters fall back to defaults without inserting anything. A texture's
 * scale and offset share one vector under the texture's name plus "_ST", scale in x and y, offset
 * in z and w, so each setter must leave the other half alone.
 */
#include "engine/render/material.h"

#include "engine/render/shader_impl.h"
#include "engine/render/texture.h"
#include "engine/scene/ref_codec.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
const glm::vec4 white{1, 1, 1, 1};
const glm::vec4 identityScaleOffset{1, 1, 0, 0};
std::string scaleOffsetName(const std::string& texture) {
    return texture + "_ST";
}
} // namespace

std::string Material::shaderName() const {
    return shader ? shader->name() : std::string();
}

void Material::setShaderName(std::string name) {
    // An empty name clears the shader without a lookup; a name that find cannot resolve also
    // leaves it null.
    shader = name.empty() ? nullptr : Shader::find(name);
}

// True does not mean a value was set: a uniform that is merely declared counts too, and still
// reads as the getter's default. A material without a shader is checked against the default
// shader's uniforms.
bool Material::hasProperty(const std::string& name) const {
    if (floats.count(name) || vectors.count(name) || textures.count(name)) return true;
    Shader* s = shader ? shader : &defaultShader();
    if (!s->impl) return false;
    auto& u = s->impl->uniforms;
    return std::find(u.begin(), u.end(), name) != u.end();
}

float Material::getFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

glm::vec4 Material::getVector(const std::string& name) const {
    auto it = vectors.find(name);
    if (it != vectors.end()) return it->second;
    return name == "_Color" ? white : glm::vec4(0);
}

Texture* Material::getTexture(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second.get();
}

std::shared_ptr<Texture> Material::mainTexture() const {
    auto it = textures.find("_MainTex");
    return it == textures.end() ? nullptr : it->second;
}

glm::vec2 Material::textureOffset(const std::string& name) const {
    auto it = vectors.find(scaleOffsetName(name));
    return it == vectors.end() ? glm::vec2(0) : glm::vec2(it->second.z, it->second.w);
}

void Material::setTextureOffset(const std::string& name, glm::vec2 offset) {
    Texture* t = getTexture(name);
    // Keeps only the fraction, so 2.25 becomes 0.25 and -0.25 becomes 0.75, which samples a
    // repeating texture at the same place. The wrap mode is read from the texture set at this
    // moment; assigning another one later does not adjust the stored offset.
    if (t && t->wrap == TextureWrap::Repeat) offset -= glm::floor(offset);
    // An existing entry is kept with its scale; a new one starts at scale 1, since a zero scale
    // would collapse the texture to one point.
    auto it = vectors.try_emplace(scaleOffsetName(name), identityScaleOffset).first;
    it->second.z = offset.x;
    it->second.w = offset.y;
}

glm::vec2 Material::textureScale(const std::string& name) const {
    auto it = vectors.find(scaleOffsetName(name));
    return it == vectors.end() ? glm::vec2(1) : glm::vec2(it->second.x, it->second.y);
}

void Material::setTextureScale(const std::string& name, glm::vec2 scale) {
    auto it = vectors.try_emplace(scaleOffsetName(name), identityScaleOffset).first;
    it->second.x = scale.x;
    it->second.y = scale.y;
}

ENGINE_TYPE(Material, engine::Asset) {
    type.property("shader", &Material::shaderName, &Material::setShaderName);
    type.field("blend", &Material::blend);
    type.property("colour", &Material::colour, &Material::setColour);
    type.property("mainTexture", &Material::mainTexture, &Material::setMainTexture);
}

} // namespace engine
