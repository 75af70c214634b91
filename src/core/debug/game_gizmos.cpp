/*
 * Turns each drawing call into a pass object and either renders it on the spot or hands it to the
 * shared queue. Both families use the same builders, so a shape looks the same whichever way it is
 * drawn. The queued calls first see whether the current camera needs a gizmo host, while the
 * immediate ones touch neither host nor queue.
 */
#include "core/debug/game_gizmos.h"

#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace zubo {
namespace {

constexpr glm::vec4 CLEAR{0, 0, 0, 0};
constexpr glm::vec4 WHITE{1, 1, 1, 1};

// Only a matrix with all sixteen elements zero is replaced. Used as it is, such a matrix would map
// every vertex to the origin.
glm::mat4 orIdentity(const glm::mat4& m) {
    return m == glm::mat4(0) ? glm::mat4(1) : m;
}

std::shared_ptr<GameGizmoLinePass> linePass(std::vector<glm::vec3> points, glm::vec4 color,
                                            const glm::mat4& matrix) {
    auto pass = std::make_shared<GameGizmoLinePass>();
    pass->line = std::move(points);
    // The comparison covers all four components: (0, 0, 0, 0) becomes white, but (1, 0, 0, 0) is
    // kept as given.
    pass->color = color == CLEAR ? WHITE : color;
    pass->matrix = orIdentity(matrix);
    return pass;
}

// Lifts 2D points to z = 0, so that both kinds of line share one pass type.
std::vector<glm::vec3> flat(std::span<const glm::vec2> points) {
    std::vector<glm::vec3> out;
    out.reserve(points.size());
    for (glm::vec2 p : points)
        out.emplace_back(p, 0);
    return out;
}

// Serves circles and pies alike. Unlike a line's colour, a clear border or fill is kept, and the
// pass then leaves that part out; with both clear, nothing is drawn.
std::shared_ptr<GameGizmoCirclePass> piePass(glm::vec2 center, float radius, float minAngle, float maxAngle,
                                             glm::vec4 borderColor, glm::vec4 fillColor,
                                             const glm::mat4& matrix) {
    auto pass = std::make_shared<GameGizmoCirclePass>();
    pass->center = glm::vec3(center, 0);
    pass->radius = radius;
    pass->minAngle = minAngle;
    pass->maxAngle = maxAngle;
    pass->borderColor = borderColor;
    pass->fillColor = fillColor;
    pass->matrix = orIdentity(matrix);
    return pass;
}

// Colours are kept as given here too, so a clear fill leaves just the outline.
std::shared_ptr<GameGizmoRectanglePass> rectanglePass(glm::vec2 center, glm::vec2 size, glm::vec4 borderColor,
                                                      glm::vec4 fillColor, const glm::mat4& matrix) {
    auto pass = std::make_shared<GameGizmoRectanglePass>();
    pass->center = glm::vec3(center, 0);
    pass->size = size;
    pass->borderColor = borderColor;
    pass->fillColor = fillColor;
    pass->matrix = orIdentity(matrix);
    return pass;
}

// Degrees, as the circle pass takes its angles; a full circle is a pie from 0 to 360.
constexpr float FULL_TURN = 360;

} // namespace

// An empty optional means that there is no queue, which differs from a queue holding no passes:
// only the second takes new ones.
engine::Global<std::optional<GameGizmos::Queue>> GameGizmos::renderQueue;

ENGINE_TYPE(GameGizmos, engine::Component) {
    type.field("gizmoMaterial", &GameGizmos::gizmoMaterial);
}

// The host check runs whether or not a queue exists. Without a queue the pass is dropped, and
// freed when this call returns.
void GameGizmos::enqueue(std::shared_ptr<GameGizmoPass> pass) {
    Init();
    if (renderQueue->has_value()) (*renderQueue)->push_back(std::move(pass));
}

// Does nothing when there is no renderer, no camera is current, or the camera's object has another
// name; the match is on the object's name alone.
void GameGizmos::Init() {
    auto* graphics = engine::world().findModule<engine::Graphics>();
    const engine::Camera* camera = graphics ? graphics->currentCamera() : nullptr;
    if (camera && camera->object().name() == SCENE_CAMERA) Init(*camera);
}

// Adds a host only where none exists, so repeated calls, one per queued shape, leave a single host
// on the camera. This overload doesn't look at the camera's name, so a direct call can give any
// camera a host.
void GameGizmos::Init(const engine::Camera& camera) {
    if (!camera.object().component<GameGizmos>()) camera.object().add<GameGizmos>();
}

// The points are copied into the pass because a queued pass can outlive the array that the
// caller's span refers to.
void GameGizmos::DrawLine(std::span<const glm::vec3> points, glm::vec4 color, const glm::mat4& matrix) {
    enqueue(linePass({points.begin(), points.end()}, color, matrix));
}
void GameGizmos::DrawLine(std::span<const glm::vec2> points, glm::vec4 color, const glm::mat4& matrix) {
    enqueue(linePass(flat(points), color, matrix));
}
void GameGizmos::DrawLine(glm::vec3 start, glm::vec3 end, glm::vec4 color, const glm::mat4& matrix) {
    enqueue(linePass({start, end}, color, matrix));
}
void GameGizmos::DrawCircle(glm::vec2 center, float radius, glm::vec4 borderColor, glm::vec4 fillColor,
                            const glm::mat4& matrix) {
    // A whole circle comes out as 32 rim segments, whatever its radius, so a large one shows its
    // corners.
    enqueue(piePass(center, radius, 0, FULL_TURN, borderColor, fillColor, matrix));
}
void GameGizmos::DrawPie(glm::vec2 center, float radius, float minAngle, float maxAngle,
                         glm::vec4 borderColor, glm::vec4 fillColor, const glm::mat4& matrix) {
    enqueue(piePass(center, radius, minAngle, maxAngle, borderColor, fillColor, matrix));
}
void GameGizmos::DrawRectangle(glm::vec2 center, glm::vec2 size, glm::vec4 borderColor, glm::vec4 fillColor,
                               const glm::mat4& matrix) {
    enqueue(rectanglePass(center, size, borderColor, fillColor, matrix));
}

// Null planes turn culling off, and the temporary pass is gone once the statement ends. As in
// every immediate form, a world without a renderer just draws nothing.
void GameGizmos::DrawLineNow(std::span<const glm::vec3> points, glm::vec4 color, const glm::mat4& matrix) {
    linePass({points.begin(), points.end()}, color, matrix)->Render(nullptr);
}
void GameGizmos::DrawLineNow(std::span<const glm::vec2> points, glm::vec4 color, const glm::mat4& matrix) {
    linePass(flat(points), color, matrix)->Render(nullptr);
}
void GameGizmos::DrawLineNow(glm::vec3 start, glm::vec3 end, glm::vec4 color, const glm::mat4& matrix) {
    linePass({start, end}, color, matrix)->Render(nullptr);
}
void GameGizmos::DrawCircleNow(glm::vec2 center, float radius, glm::vec4 borderColor, glm::vec4 fillColor,
                               const glm::mat4& matrix) {
    piePass(center, radius, 0, FULL_TURN, borderColor, fillColor, matrix)->Render(nullptr);
}
void GameGizmos::DrawPieNow(glm::vec2 center, float radius, float minAngle, float maxAngle,
                            glm::vec4 borderColor, glm::vec4 fillColor, const glm::mat4& matrix) {
    // Angles go through unchanged, so a pie from 90 to 0 covers the same quarter as one from 0 to
    // 90.
    piePass(center, radius, minAngle, maxAngle, borderColor, fillColor, matrix)->Render(nullptr);
}
void GameGizmos::DrawRectangleNow(glm::vec2 center, glm::vec2 size, glm::vec4 borderColor,
                                  glm::vec4 fillColor, const glm::mat4& matrix) {
    rectanglePass(center, size, borderColor, fillColor, matrix)->Render(nullptr);
}

} // namespace zubo
