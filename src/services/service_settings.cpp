/*
 * Reads the services file into a settings object on the first get and returns that same object
 * afterwards. Missing entries and entries of the wrong type become empty strings or are left out,
 * so callers test for empty rather than handle errors.
 */
#include "services/service_settings.h"

#include "engine/base/global.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

#include <memory>

namespace zubo {
namespace {

engine::Global<std::shared_ptr<const ServiceSettings>> loaded;

std::string text(const engine::Value& settings, std::string_view key) {
    const engine::Value* v = settings.find(key);
    return v && v->isString() ? v->asString() : std::string();
}

ServiceSettings read(const engine::Value& v) {
    ServiceSettings s;
    // Links that are not strings are skipped one by one; the others are still kept.
    if (const engine::Value* links = v.find("links"); links && links->isMembers())
        for (auto& [name, link] : links->asMembers())
            if (link.isString()) s.links[name] = link.asString();
    if (const engine::Value* keys = v.find("analyticsKeys")) {
        s.analyticsAndroidKey = text(*keys, "android");
        s.analyticsIosKey = text(*keys, "ios");
        s.analyticsWinPhoneKey = text(*keys, "winPhone");
    }
    s.crashProjectId = text(v, "crashProjectId");
    return s;
}

} // namespace

std::string ServiceSettings::link(std::string_view name) const {
    auto it = links.find(name);
    return it == links.end() ? std::string() : it->second;
}

const ServiceSettings& ServiceSettings::get() {
    // The result is kept even when there was no content to read, so the first call should come
    // once the world has its resources.
    if (!loaded.get()) {
        auto settings = std::make_shared<ServiceSettings>();
        engine::World* world = engine::World::currentOrNull();
        if (world && world->hasResources())
            if (auto v = world->resources().readValue(FILE)) *settings = read(*v);
        loaded = std::shared_ptr<const ServiceSettings>(std::move(settings));
    }
    return *loaded.get();
}

} // namespace zubo
