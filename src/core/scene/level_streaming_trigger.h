#pragma once
// The two switches a split level's trigger volumes are bound to: one streams a part in, one out.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace zubo {

class LevelStreamingController;

class LevelStreamingTrigger : public engine::Component {
public:
    engine::Ref<LevelStreamingController> m_Controller;
    int m_PartId = 0; ///< index into the level's part scenes

    void stream();
};

class LevelStreamingUnloadTrigger : public engine::Component {
public:
    engine::Ref<LevelStreamingController> m_Controller;
    int m_PartId = 0; ///< index into the level's part scenes

    void unload();
};

} // namespace zubo
