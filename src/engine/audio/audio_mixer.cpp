/*
 * Holds volume parameters in decibels and turns a group's chain of parents into one linear gain.
 * Values are stored by parameter name, not per group, so groups that share a parameter change
 * together.
 */
#include "engine/audio/audio.h"

#include <cmath>

namespace engine {
namespace {

/// At or below this a parameter silences its group outright.
constexpr float silenceDecibels = -80;
/// Deeper nesting than this is a cycle in the groups' parents.
constexpr int maxGroupDepth = 16;

float decibelsToGain(float decibels) {
    // Above the floor, 0 dB gives 1 and -20 dB gives 0.1.
    if (decibels <= silenceDecibels) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace

ENGINE_TYPE(AudioMixer, engine::Asset) {
    type.field("groups", &AudioMixer::groups);
}

void AudioMixer::Group::describe(StructFields<Group>& f) {
    f("name", &Group::name)("parent", &Group::parent)("parameters", &Group::parameters);
}

bool AudioMixer::setFloat(const std::string& parameter, float decibels) {
    // Only a parameter that some group lists is accepted; other names store nothing and return
    // false.
    for (auto& g : groups)
        for (auto& p : g.parameters)
            if (p == parameter) {
                parameters_[parameter] = decibels;
                return true;
            }
    return false;
}

bool AudioMixer::getFloat(const std::string& parameter, float& decibels) const {
    for (auto& g : groups)
        for (auto& p : g.parameters)
            if (p == parameter) {
                auto it = parameters_.find(parameter);
                // A listed parameter that was never set reads as 0 dB, which matches gain leaving
                // it out of the product.
                decibels = it == parameters_.end() ? 0.0f : it->second;
                return true;
            }
    return false;
}

float AudioMixer::gain(const std::string& group) const {
    float gain = 1;
    std::string name = group;
    // Climbs from the group to its root. With uiVolume and soundVolume both at -20, "UI" gives 0.1
    // * 0.1 = 0.01. An empty or unknown name ends the climb and keeps the gain so far, so an
    // unknown group plays at 1.
    for (int depth = 0; !name.empty() && depth < maxGroupDepth; ++depth) {
        const Group* g = nullptr;
        for (auto& candidate : groups)
            if (candidate.name == name) g = &candidate;
        if (!g) break;
        for (auto& p : g->parameters) {
            auto it = parameters_.find(p);
            if (it != parameters_.end()) gain *= decibelsToGain(it->second);
        }
        name = g->parent;
    }
    return gain;
}

} // namespace engine
