#pragma once
// A real world over a fake host whose data folder outlives restarts, so a test can quit the game and start
// it again on what reached the disk. Warnings and errors are collected; an error a test did not take fails
// it.

#include "engine/base/log.h"
#include "engine/content/localisation.h"
#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zubo::test {

class CoreFixture : public ::testing::Test {
protected:
    /// The small catalogue under tests/data/catalogue.
    static std::filesystem::path catalogueFolder() {
        return std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "tests/data/catalogue";
    }

    void SetUp() override {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("zubotale-core-" + std::to_string(rd()));
        previousSink = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Message) messages.emplace_back(text);
        });
    }

    void TearDown() override {
        world.reset();
        host.reset();
        engine::log::setSink(previousSink);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        EXPECT_TRUE(errors.empty()) << "unexpected error: " << (errors.empty() ? "" : errors.front());
    }

    /// Starts the game; again after a start, it quits first (what was not flushed is lost).
    void start(bool withCatalogue = false) {
        world.reset();
        host.reset();
        host = std::make_shared<engine::FakeHost>(folder);
        std::shared_ptr<engine::Resources> resources;
        if (withCatalogue) resources = std::make_shared<engine::Resources>(catalogueFolder());
        world = std::make_unique<engine::World>(engine::WorldOptions{resources, host});
        auto service = std::make_unique<engine::Localisation>(nullptr);
        service->addTerms("English", "en", {{"TOAST/NEW_SKIN", "New skin!"}, {"UI/HELLO", "Hello"}});
        service->addTerms("Czech", "cs", {{"TOAST/NEW_SKIN", "Nový vzhled!"}, {"UI/HELLO", "Ahoj"}});
        world->addModule(typeid(engine::Localisation), std::move(service));
    }

    engine::Localisation& localisation() { return *engine::localisation(); }

    /// How often a text was logged as a warning.
    int warned(std::string_view text) const {
        int n = 0;
        for (auto& w : warnings)
            if (w.find(text) != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path folder;
    std::shared_ptr<engine::FakeHost> host;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> warnings, errors, messages;

private:
    engine::log::Sink previousSink;
};

} // namespace zubo::test
