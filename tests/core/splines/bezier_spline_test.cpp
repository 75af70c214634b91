/*
 * Checks Bezier paths at three levels: the built spline, the iterators that walk it by distance,
 * and the component that places it in a world. Points, wrap mode and reparametrisation go in
 * first; Build() then makes the segments that lengths, positions and iterators read. Many walks
 * use a straight path along the x axis, where offset and x coordinate are the same number, so
 * expected values can be worked out by hand. Wrapping and closest-point queries are checked the
 * same way, with small round figures.
 */
#include "core/splines/bezier_spline.h"
#include "core/splines/bezier_spline_component.h"
#include "core/splines/spline_util.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

using namespace zubo;
using Mode = BaseSpline::SplineWrapMode;
using PointType = BaseSpline::SplinePointType;
using Reparam = BaseSpline::SplineReparamType;
using Segment = BaseSpline::SplineSegmentType;

namespace {

// Both handles go in as zero for every point, so a test that needs handles of its own has to
// append its points itself, as the editing test does.
std::shared_ptr<BezierSpline> spline(std::initializer_list<std::pair<glm::vec3, PointType>> points,
                                     Mode mode = Mode::Once, Reparam reparam = Reparam::None) {
    auto s = std::make_shared<BezierSpline>();
    for (auto& [p, type] : points)
        s->AppendPoint(p, type, glm::vec3(0), glm::vec3(0));
    s->setWrapMode(mode);
    s->setReparamType(reparam);
    // Built last, because the modes shape the result: a Loop gets one more segment, from the last
    // point back to the first.
    s->Build();
    return s;
}

/// A straight path of length 10 in two segments (4 and 6), so walks cross a segment boundary.
std::shared_ptr<BezierSpline> ruler(Mode mode) {
    return spline(
        {{{0, 0, 0}, PointType::Corner}, {{4, 0, 0}, PointType::Corner}, {{10, 0, 0}, PointType::Corner}},
        mode);
}

// Each axis is compared on its own with an absolute tolerance, so a failure names the axis. A NaN
// fails too, since its difference from anything is never within the tolerance.
void expectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierSplineTest, CornersMakeStraightSegmentsAndASmoothPointBendsBoth) {
    auto straight = spline({{{0, 0, 0}, PointType::Corner}, {{3, 4, 0}, PointType::Corner}});
    // ASSERT rather than EXPECT: with no segment, the read of segments()[0] below would run off
    // the list.
    ASSERT_EQ(straight->GetSegmentCount(), 1);
    EXPECT_EQ(straight->segments()[0].m_type, Segment::Linear);
    EXPECT_FLOAT_EQ(straight->Length(), 5);

    // The middle point's neighbours are (0, 0, 0) and (10, 0, 0), so its handle is 10 / 4 = 2.5
    // along x, with no y part.
    auto bent = spline(
        {{{0, 0, 0}, PointType::Corner}, {{5, 5, 0}, PointType::Smooth}, {{10, 0, 0}, PointType::Corner}});
    ASSERT_EQ(bent->GetSegmentCount(), 2);
    EXPECT_EQ(bent->segments()[0].m_type, Segment::Curve);
    EXPECT_EQ(bent->segments()[1].m_type, Segment::Curve);
    // Smooth handles follow the neighbours: a quarter of (next - previous) each way.
    expectVec(bent->points()[1].m_nextctrl, {2.5f, 0, 0});
    // One segment has to end at exactly the length where the next begins, or a walk would meet a
    // gap at the boundary.
    EXPECT_FLOAT_EQ(bent->GetSegmentEndLength(0), bent->GetSegmentStartLength(1));
    // The two straight chords are sqrt(50) each, about 14.14 together; a bent path through the
    // same points must be longer.
    EXPECT_GT(bent->Length(), 2 * std::sqrt(50.0f));
}

TEST(BezierSplineTest, ALoopClosesThePathAndOnlyBuildsWithSegmentsCount) {
    auto loop = spline(
        {{{0, 0, 0}, PointType::Corner}, {{4, 0, 0}, PointType::Corner}, {{4, 3, 0}, PointType::Corner}},
        Mode::Loop);
    // Three points give three segments, the third running from (4, 3, 0) back to the start. The
    // lengths are 4 + 3 + 5 = 12.
    ASSERT_EQ(loop->GetSegmentCount(), 3);
    expectVec(loop->segments()[2].m_endpos, {0, 0, 0});
    EXPECT_FLOAT_EQ(loop->Length(), 12);
    EXPECT_EQ(loop->BuildNum(), 1);

    loop->RemoveAllPoints();
    // A single point makes no segment even in Loop mode. Build then leaves count and length at
    // zero and BuildNum at 1, as only builds with segments are counted.
    loop->AppendPoint({1, 1, 1}, PointType::Corner, {}, {});
    loop->Build();
    EXPECT_EQ(loop->GetSegmentCount(), 0);
    EXPECT_EQ(loop->Length(), 0);
    EXPECT_EQ(loop->BuildNum(), 1);
}

struct Walk {
    Mode mode;
    float start;
    // Fed in turn to the same iterator, so the direction a PingPong walk has taken carries over
    // from one distance to the next.
    std::vector<float> distances;
    float end;
    // Expected to be true in the rows where a Once walk runs past an end, at the start as well as
    // at the far end.
    bool onceOut;
};

TEST(SplineIteratorTest, WalksByDistanceAndAppliesTheWrapModeAtTheEnds) {
    // Once from 0 goes 4, 8, then 12, which is held at 10. PingPong from 8 stops at 10 and loses
    // the remaining 3; the next 5 runs back to 5. From 3, -5 stops at 0 and turns round, so -2
    // leads up to 2. Repeat from 1 by 25 gives 26, which wraps to 6.
    const Walk walks[] = {
        {Mode::Once, 0, {4, 4, 4}, 10, true},
        {Mode::Once, 2, {-4}, 0, true},
        {Mode::Once, 3, {2, -1}, 4, false},
        {Mode::PingPong, 8, {5}, 10, false}, // the rest is dropped at the end
        {Mode::PingPong, 8, {5, 5}, 5, false},
        {Mode::PingPong, 3, {-5, -2}, 2, false}, // the same sign runs the other way
        {Mode::Repeat, 8, {5}, 3, false},
        {Mode::Repeat, 2, {-5}, 7, false},
        {Mode::Repeat, 1, {25}, 6, false},
    };
    for (const Walk& w : walks) {
        auto s = ruler(w.mode);
        auto it = s->GetIterator();
        it.SetOffset(w.start);
        for (float d : w.distances)
            it.Iterate(d);
        EXPECT_NEAR(it.GetOffset(), w.end, 1e-4f) << int(w.mode) << " from " << w.start;
        EXPECT_EQ(it.IsOnceOut(), w.onceOut) << int(w.mode) << " from " << w.start;
        // The path starts at 0 on the x axis, so x must equal the offset. This catches a walk
        // whose offset is right but whose segment is wrong.
        expectVec(it.GetPosition(), {it.GetOffset(), 0, 0});
    }
}

TEST(SplineIteratorTest, AReversedIteratorStartsAtTheEndAndCountsItsPercentFromThere) {
    auto s = ruler(Mode::Once);
    auto it = s->GetReverseIterator();
    EXPECT_FLOAT_EQ(it.GetOffsetPercent(), 0);
    EXPECT_FLOAT_EQ(it.GetOffset(), 10);
    it.Iterate(2.5f);
    EXPECT_FLOAT_EQ(it.GetOffsetPercent(), 0.25f);
    // A positive distance moves a reversed iterator towards the start, here to offset 7.5 in the
    // second segment. The tangent is flipped but not normalised: its size 6 is the length of that
    // segment.
    expectVec(it.GetTangent(), {-6, 0, 0});
    expectVec(it.GetNormal(), {-1, 0, 0}); // not mirrored
}

TEST(SplineIteratorTest, APercentIsWrappedWithAPeriodOfOne) {
    auto once = ruler(Mode::Once);
    auto it = once->GetIterator();
    // Once clamps 1.5 to 1, the end of the path. Repeat below keeps the fraction 0.5, so offset 5,
    // which lies in segment 1 because that one starts at 4.
    it.SetOffsetPercent(1.5f);
    EXPECT_FLOAT_EQ(it.GetOffset(), 10);
    auto repeat = ruler(Mode::Repeat);
    auto it2 = repeat->GetIterator();
    it2.SetOffsetPercent(1.5f);
    EXPECT_FLOAT_EQ(it2.GetOffset(), 5);
    EXPECT_EQ(it2.segment(), 1);
}

TEST(SplineIteratorTest, APartialIteratorKeepsToItsSegments) {
    auto s = ruler(Mode::Repeat);
    // The path has two segments, so the range holds segment 1 alone, from offset 4 to 10. Wrapping
    // returns to 4, the start of the range, and not to 0.
    auto it = s->GetPartialIterator(1, 2);
    EXPECT_FLOAT_EQ(it.GetOffset(), 4);
    it.Iterate(7);
    EXPECT_FLOAT_EQ(it.GetOffset(), 5); // 6 to the end of the range, then 1 into it again
}

TEST(SplineIteratorTest, WalksThatCouldNeverArriveDoNothing) {
    auto s = ruler(Mode::Repeat);
    auto it = s->GetIterator();
    it.SetOffset(3);
    // An infinite or NaN distance is never used up by taking segments off it, so the walk must be
    // refused and the offset stay at 3.
    it.Iterate(std::numeric_limits<float>::infinity());
    it.Iterate(std::nanf(""));
    EXPECT_FLOAT_EQ(it.GetOffset(), 3);

    // Two equal points make a repeating path of length 0: each turn would use up none of the
    // distance, so a walk of 1 could go round forever.
    auto point = spline({{{2, 2, 0}, PointType::Corner}, {{2, 2, 0}, PointType::Corner}}, Mode::Repeat);
    auto stuck = point->GetIterator();
    stuck.Iterate(1);
    EXPECT_FLOAT_EQ(stuck.GetOffset(), 0);
    expectVec(stuck.GetPosition(), {2, 2, 0}); // a segment of no length is its start, not NaN
    // Offset over length would be 0 / 0 here, so the percent needs its own answer for an empty
    // path.
    EXPECT_EQ(stuck.GetOffsetPercent(), 0);
}

// Floats near 1e12 lie 65536 apart, so subtracting a segment of 4 or 6 gives the same number
// again, and a walk that only subtracts would never end.
TEST(SplineIteratorTest, AWalkOfManyTurnsRoundARepeatingPathEndsWhereItsRemainderLeads) {
    auto s = ruler(Mode::Loop);
    auto it = s->GetIterator();
    it.SetOffset(3);
    it.Iterate(25); // two turns and 5
    EXPECT_FLOAT_EQ(it.GetOffset(), 8);
    it.Iterate(-47); // four turns and 7 back
    EXPECT_FLOAT_EQ(it.GetOffset(), 1);
    // So far above the length that taking a segment off no longer changes the distance.
    it.Iterate(1e12f);
    EXPECT_GE(it.GetOffset(), 0);
    EXPECT_LE(it.GetOffset(), 10);
}

TEST(SplineIteratorTest, WithATransformPositionsAreWorldPositionsAndTangentsTurnByTheLocalRotation) {
    engine::World world;
    world.loadSceneFromText("level", R"({"objects": [
        {"name": "Path", "position": [5, 1], "rotation": [90],
         "components": {"BezierSplineComponent": {
            "m_points": [{"m_point": [0, 0, 0]}, {"m_point": [10, 0, 0]}], "m_wrapmode": "PingPong"}}}
    ]})");
    auto* path = world.find<BezierSplineComponent>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Spline().WrapMode(), Mode::PingPong);
    EXPECT_FLOAT_EQ(path->Spline().Length(), 10);

    auto it = path->Spline().GetIterator();
    it.SetTransform(&path->object());
    it.Iterate(4);
    // Turned by 90 degrees, the local point (4, 0, 0) becomes (0, 4, 0), and the object's position
    // (5, 1) moves it to (5, 5, 0). Tangent and normal are directions, so they are turned but not
    // moved.
    expectVec(it.GetPosition(), {5, 5, 0});
    expectVec(it.GetTangent(), {0, 10, 0});
    expectVec(it.GetNormal(), {0, -1, 0});

    glm::vec3 closest;
    // In the world the path runs up x = 5 from y = 1 to y = 11. The point (7, 3) is therefore 2
    // away, and (4, 8) below is nearest to y = 8, which is 7 of 10 along.
    EXPECT_NEAR(path->GetClosestPoint({7, 3, 0}, closest), 2, 1e-4f);
    expectVec(closest, {5, 3, 0});
    float progress = 0;
    path->GetClosestProgress({4, 8, 0}, progress);
    EXPECT_NEAR(progress, 0.7f, 1e-5f);
}

TEST(SplineUtilTest, WrapsPositionsAndIndexes) {
    struct Case {
        Mode mode;
        float position, length, wrapped;
    };
    // PingPong has a period of twice the length: 13 becomes 20 - 13 = 7 and 23 becomes 3. Repeat
    // takes -10 to the far end, 10, rather than to 0. A length of 0 must give 0 instead of a
    // division by zero.
    const Case cases[] = {
        {Mode::PingPong, 13, 10, 7}, {Mode::PingPong, 23, 10, 3}, {Mode::PingPong, -3, 10, 3},
        {Mode::Repeat, -3, 10, 7},   {Mode::Repeat, -10, 10, 10}, {Mode::Loop, 25, 10, 5},
        {Mode::Once, -1, 10, 0},     {Mode::Once, 11, 10, 10},    {Mode::Repeat, 5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SplineUtil::WrapPosition(c.mode, c.position, c.length), c.wrapped)
            << int(c.mode) << " " << c.position;

    // In C++ -4 % 3 is -1, so the count has to be added to reach 2; yet -3 must give 0 and not 3,
    // which would be past the last index.
    EXPECT_EQ(SplineUtil::WrapIndex(-1, 3), 2);
    EXPECT_EQ(SplineUtil::WrapIndex(-3, 3), 0);
    EXPECT_EQ(SplineUtil::WrapIndex(-4, 3), 2);
    EXPECT_EQ(SplineUtil::WrapIndex(3, 3), 0);
    EXPECT_EQ(SplineUtil::WrapIndex(1, 3), 1);
    EXPECT_EQ(SplineUtil::ClampIndex(-2, 3), 0);
    EXPECT_EQ(SplineUtil::ClampIndex(5, 3), 2);
}

TEST(BezierSplineTest, TheNormalPointsBackAlongThePathAlsoAtASegmentsEnd) {
    for (Reparam reparam : {Reparam::None, Reparam::Simple, Reparam::RungeKutta}) {
        auto s =
            spline({{{0, 0, 0}, PointType::Corner}, {{10, 0, 0}, PointType::Corner}}, Mode::Once, reparam);
        expectVec(s->GetNormal(0, 5, 0.01f), {-1, 0, 0});
        // At the exact end no path lies ahead in the segment, yet the normal has to match the one
        // from the middle.
        expectVec(s->GetNormal(0, 10, 0.01f), {-1, 0, 0});
    }
}

TEST(BezierSplineTest, ReparameterisedCurvesAreWalkedAtAnEvenPaceFromACornerToo) {
    // The first segment leaves a corner: its curve starts with a zero derivative.
    for (Reparam reparam : {Reparam::Simple, Reparam::RungeKutta}) {
        auto s = spline(
            {{{0, 0, 0}, PointType::Corner}, {{5, 4, 0}, PointType::Smooth}, {{10, 0, 0}, PointType::Corner}},
            Mode::Once, reparam);
        float length = s->GetSegmentLength(0);
        constexpr int samples = 8;
        glm::vec3 last = s->GetPosition(0, 0);
        for (int k = 1; k <= samples; ++k) {
            glm::vec3 here = s->GetPosition(0, length * float(k) / samples);
            // The distance between samples is a chord, never longer than the arc it spans, so the
            // steps are allowed to differ by 15 percent of an even step.
            EXPECT_NEAR(glm::length(here - last), length / samples, 0.15f * length / samples)
                << int(reparam) << " step " << k;
            last = here;
        }
        // The eighth sample asks for the full segment length and so has to land on the middle
        // point.
        expectVec(last, {5, 4, 0});
    }
}

TEST(BezierSplineTest, ClosestProgressCountsThePathUpToTheClosestPieceEvenWhereItBendsBack) {
    auto square = spline({{{0, 0, 0}, PointType::Corner},
                          {{10, 0, 0}, PointType::Corner},
                          {{10, 10, 0}, PointType::Corner},
                          {{0, 10, 0}, PointType::Corner}});
    // Starts outside 0 to 1, so a query that leaves it unwritten is noticed.
    float progress = -1;
    EXPECT_NEAR(square->GetClosestProgress({0, 10, 0}, progress), 0, 1e-5f);
    EXPECT_NEAR(progress, 1, 1e-5f);
    // Once mode adds no closing side, so the path is 30 long. The point (10, 5) is 10 + 5 = 15
    // along it, or 0.5.
    square->GetClosestProgress({10, 5, 0}, progress);
    EXPECT_NEAR(progress, 0.5f, 1e-5f);

    auto straight = spline({{{0, 0, 0}, PointType::Corner}, {{10, 0, 0}, PointType::Corner}});
    EXPECT_NEAR(straight->GetClosestProgress({5, 3, 0}, progress), 3, 1e-5f);
    EXPECT_NEAR(progress, 0.5f, 1e-5f);

    BezierSpline unbuilt;
    // The 9s, and the 0.5 left in progress, show that a spline without segments still writes its
    // outputs: zeros, not old values.
    glm::vec3 closest{9};
    EXPECT_EQ(unbuilt.GetClosestPoint({1, 1, 1}, closest), 0);
    expectVec(closest, {0, 0, 0});
    EXPECT_EQ(unbuilt.GetClosestProgress({1, 1, 1}, progress), 0);
    EXPECT_EQ(progress, 0);
}

TEST(BezierSplineTest, EditingChecksIndexesAndReversingSwapsTheHandles) {
    BezierSpline s;
    s.AppendPoint({0, 0, 0}, PointType::BezierCorner, {-1, 0, 0}, {2, 0, 0});
    // With one point the valid indexes are 0 and 1, the latter adding at the end. A refused insert
    // must leave the count as it was.
    EXPECT_THROW(s.InsertPoint(2, {}, PointType::Corner, {}, {}), std::out_of_range);
    EXPECT_THROW(s.InsertPoint(-1, {}, PointType::Corner, {}, {}), std::out_of_range);
    EXPECT_EQ(s.GetPointCount(), 1);
    s.InsertPoint(1, {5, 0, 0}, PointType::Corner, {}, {});
    s.ReversePoints();
    expectVec(s.points()[0].m_point, {5, 0, 0});
    // Walking the other way, the handle that led out of a point leads into it, so (-1, 0, 0) and
    // (2, 0, 0) change places.
    expectVec(s.points()[1].m_prevctrl, {2, 0, 0});
    expectVec(s.points()[1].m_nextctrl, {-1, 0, 0});
}

} // namespace
