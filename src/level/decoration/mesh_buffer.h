#pragma once
// The frames of flip-books: a list of meshes, or of pictures.

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace zubo {

class MeshBuffer : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Mesh>> buffer;
};

class VectorGraphicsBuffer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Picture>> buffer;
};

} // namespace zubo
