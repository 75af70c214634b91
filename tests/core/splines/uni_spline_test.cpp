/*
 * Checks the curves that pass through their points, then what is built on them: the path
 * components, a mover that carries an object along a path, the cache for drawing it, and the
 * easing curves that pace such a move. Bare splines have their fields filled in and are then built
 * by hand. The components take their points through setters and need no separate build call.
 * Straight paths are used where a length or position has to be known exactly.
 */
#include "core/splines/ease.h"
#include "core/splines/spline_component.h"
#include "core/splines/spline_test_movers.h"
#include "core/splines/uni_spline.h"
#include "core/splines/uni_spline_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zubo;
using Mode = BaseSpline::SplineWrapMode;
using Reparam = BaseSpline::SplineReparamType;
using Kind = BaseSpline::UniSplineType;

namespace {

std::shared_ptr<UniSpline> through(std::vector<glm::vec3> points, Kind kind = Kind::CatmullRom,
                                   Mode mode = Mode::Once, Reparam reparam = Reparam::None) {
    auto s = std::make_shared<UniSpline>();
    s->m_points = std::move(points);
    s->m_type = kind;
    s->setWrapMode(mode);
    s->setReparamType(reparam);
    s->setStepCount(32);
    // Points and kind are written straight into fields, so nothing derived from them is current
    // until this runs.
    s->Build();
    return s;
}

TEST(UniSplineTest, EveryKindPassesThroughItsPointsAndLoopsCloseThePath) {
    std::vector<glm::vec3> zigzag{{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
    for (Kind kind : {Kind::CatmullRom, Kind::Hermite, Kind::KochanekBartels}) {
        SCOPED_TRACE(int(kind));
        auto s = through(zigzag, kind);
        ASSERT_EQ(s->GetSegmentCount(), 3);
        for (int i = 0; i < 3; ++i) {
            // Parameter 0 of segment i is point i and parameter 1 is point i + 1, so neighbouring
            // segments meet without a gap.
            EXPECT_LT(glm::distance(s->GetDrawPosition(i, 0), zigzag[size_t(i)]), 1e-5f);
            EXPECT_LT(glm::distance(s->GetDrawPosition(i, 1), zigzag[size_t(i) + 1]), 1e-5f);
        }
        // Curved between the points, so longer than the straight lines.
        EXPECT_GT(s->Length(), 3 * std::sqrt(8.0f));
    }
    auto loop = through(zigzag, Kind::CatmullRom, Mode::Loop);
    // Four points in a loop give a fourth segment, index 3, which has to end on the first point.
    ASSERT_EQ(loop->GetSegmentCount(), 4);
    EXPECT_LT(glm::distance(loop->GetDrawPosition(3, 1), zigzag[0]), 1e-5f);
}

TEST(UniSplineTest, WithoutTensionOrBiasAHermiteCurveIsCatmullRomAndFullTensionDrawsStraightLines) {
    std::vector<glm::vec3> points{{0, 0, 0}, {1, 3, 0}, {5, 1, 0}, {6, 4, 0}};
    auto catmull = through(points, Kind::CatmullRom);
    auto hermite = through(points, Kind::Hermite);
    auto kochanek = through(points, Kind::KochanekBartels);
    for (float t : {0.25f, 0.5f, 0.8f}) {
        // Segment 1 has a neighbour point on both sides, so the comparison doesn't depend on how a
        // kind treats the ends of a path.
        EXPECT_LT(glm::distance(hermite->GetDrawPosition(1, t), catmull->GetDrawPosition(1, t)), 1e-5f);
        EXPECT_LT(glm::distance(kochanek->GetDrawPosition(1, t), catmull->GetDrawPosition(1, t)), 1e-5f);
    }
    // Works on a copy, which still holds the segments of the old build until Build runs again with
    // the new tension.
    auto tight = std::make_shared<UniSpline>(*through(points, Kind::Hermite));
    tight->m_tension = 1;
    tight->Build();
    // Points 1 and 2 are 4 apart in x and 2 in y, so the straight length is sqrt(20), about 4.47.
    EXPECT_NEAR(tight->GetSegmentLength(1), glm::distance(points[1], points[2]), 1e-3f);
}

TEST(UniSplineTest, ReparameterisedQueriesWalkAtEvenSpeed) {
    // Catmull-Rom speeds up between far points: by curve parameter a walk is uneven, by length even.
    for (Reparam reparam : {Reparam::Simple, Reparam::RungeKutta}) {
        SCOPED_TRACE(int(reparam));
        auto s =
            through({{0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {10, 0, 0}}, Kind::CatmullRom, Mode::Once, reparam);
        float length = s->GetSegmentLength(1);
        EXPECT_NEAR(length, 8, 1e-3f);
        // Segment 1 runs from x = 1 to x = 9, so at even speed an offset of 4 must lie near x = 5.
        for (float offset : {1.0f, 4.0f, 7.0f})
            EXPECT_NEAR(s->GetPosition(1, offset).x, 1 + offset, 0.1f);
        EXPECT_LT(glm::distance(s->GetNormal(1, length, 0.01f), glm::vec3(-1, 0, 0)), 1e-3f);
    }
}

TEST(SplineComponentTest, AnOlderPathIsReadByLengthInWorldSpaceWithItsWrapMode) {
    engine::World world;
    engine::Object& o = world.create("Path");
    o.transform().setPosition({100, 0, 0});
    auto& path = o.add<SplineComponent>();
    // Without points there is nothing to measure, so any distance gives the object's own position.
    EXPECT_EQ(path.GetPosition(3), glm::vec3(100, 0, 0)) << "no path yet";
    path.setPoints({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    path.setWrapMode(Mode::Repeat);
    ASSERT_NEAR(path.Length(), 10, 0.05f);
    EXPECT_NEAR(path.GetPosition(3).x, 103, 0.1f);
    // Repeat wraps 13 to 3 on a path of length 10, and the object's position adds 100. With Once
    // below, 13 is held at 10, hence 110.
    EXPECT_NEAR(path.GetPosition(13).x, 103, 0.1f);
    path.setWrapMode(Mode::Once);
    EXPECT_NEAR(path.GetPosition(13).x, 110, 0.05f);
}

TEST(SplineTestMoversTest, TheTryOutMoversCarryTheirObjectAlongThePath) {
    engine::World world;
    engine::Object& path = world.create("Path");
    auto& uni = path.add<UniSplineComponent>();
    // Evens out the speed, so the eased fraction of the time can be read directly as a fraction of
    // the path's length.
    uni.setReparamType(Reparam::Simple);
    uni.setPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    engine::Object& rider = world.create("Rider");
    auto& mover = rider.add<UniSplineTest>();
    mover.spline = &uni;
    mover.duration = 2;
    mover.easing = Ease::EaseType::QuadIn;
    world.runFrames(60);
    // Half the time into a quadratic ease: a quarter of the way.
    EXPECT_NEAR(rider.transform().position().x, 2.5f, 0.2f);
}

TEST(SplineGizmoTest, ThePathIsDrawnFromACacheRenewedOnlyWhenItIsRebuilt) {
    engine::World world;
    auto& path = world.create("Path").add<UniSplineComponent>();
    path.DrawGizmos({1, 0, 0, 1});
    EXPECT_TRUE(path.m_drawcache.empty()) << "nothing to draw yet";
    path.setPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    path.DrawGizmos({1, 0, 0, 1});
    // Each segment adds 16 points and the path one more for its end: 33 for two segments, 17 for
    // the single one below.
    ASSERT_EQ(path.m_drawcache.size(), 2u * 16 + 1);
    EXPECT_EQ(path.m_buildnum, path.Spline().BuildNum());
    // A marker no build would produce. If it survives the next draw, the cache was reused; after
    // new points it has to be gone.
    path.m_drawcache.front() = glm::vec3(99);
    path.DrawGizmos({1, 0, 0, 1});
    EXPECT_EQ(path.m_drawcache.front(), glm::vec3(99)) << "the same build is drawn from the cache";
    path.setPoints({{0, 0, 0}, {5, 0, 0}});
    path.DrawGizmos({1, 0, 0, 1});
    EXPECT_EQ(path.m_drawcache.size(), 17u);
    EXPECT_EQ(path.m_drawcache.front(), glm::vec3(0));
}

TEST(EaseTest, EachCurveRunsFromTheStartToTheEndAndTheFormsMirrorEachOther) {
    // Counts through the types by number, so BackOutIn has to stay the last one for the loop to
    // reach them all.
    for (int i = 0; i <= int(Ease::EaseType::BackOutIn); ++i) {
        auto type = Ease::EaseType(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(Ease::Evaluate(type, 0, 10, 5, 2), 10, 1e-3f);
        // The fourth argument is the change and not the end value: from 10 with a change of 5, the
        // end is 15.
        EXPECT_NEAR(Ease::Evaluate(type, 2, 10, 5, 2), 15, 1e-3f);
    }
    // Quadratic in is 0.5 squared, and out is its mirror, 1 - 0.25. The cubic forms put a
    // half-size curve in each half: 0.25 becomes 0.5 within its half, giving 0.125 / 2 = 0.0625
    // for in and 0.875 / 2 = 0.4375 for out.
    EXPECT_NEAR(Ease::Normalised(Ease::EaseType::QuadIn, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(Ease::Normalised(Ease::EaseType::QuadOut, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(Ease::Normalised(Ease::EaseType::CubicInOut, 0.25f), 0.0625f, 1e-6f);
    EXPECT_NEAR(Ease::Normalised(Ease::EaseType::CubicOutIn, 0.25f), 0.4375f, 1e-6f);
    // The first fall of the bounce reaches the end value at this time, long before the curve is
    // over.
    EXPECT_NEAR(Ease::Normalised(Ease::EaseType::BounceOut, 1 / 2.75f), 1, 1e-5f);
    EXPECT_LT(Ease::Normalised(Ease::EaseType::BackIn, 0.3f), 0) << "Back overshoots backwards first";
    // Dividing the time by a duration of 0 must not decide the result; it is start plus change, 0
    // + 1.
    EXPECT_EQ(Ease::Evaluate(Ease::EaseType::SinIn, 1, 0, 1, 0), 1) << "no duration: the end at once";
}

} // namespace
