#pragma once

#include "core/scene/scene_manager.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

/// In a game of its type only: switches its objects on and off and raises `OnActivate`.
class DisableOnGameType : public engine::Component {
public:
    SceneManager::GameType gameType = SceneManager::GameType::STANDARD;
    std::vector<engine::Ref<engine::Object>> enableGO;
    std::vector<engine::Ref<engine::Object>> disableGO;
    engine::Event<> OnActivate;

    void wake() override;
};

} // namespace zubo
