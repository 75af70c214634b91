/*
 * Computes easing curves from one In formula a family; the other three forms come from flipping
 * and halving it. Evaluate scales time to 0..1, Normalised splits the curve type into family and
 * form by its number, and easeIn does the arithmetic. Nothing keeps state, and x is not clamped on
 * entry, so callers keep it within 0..1.
 */
#include "core/splines/ease.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace zubo {

namespace {

/// Overshoot of the Back family.
constexpr float backOvershoot = 1.70158f;
/// Period of the Elastic family, as a share of the change.
constexpr float elasticPeriod = 0.3f;

// Four arcs of one parabola, with k equal to w squared: the subtraction centres an arc on its
// lowest point and the constant lifts it to reach 1 where the next begins. At x = 2 / w the second
// arc gives 0.25 + 0.75 = 1.
float bounceOut(float x) {
    constexpr float k = 7.5625f, w = 2.75f;
    if (x < 1 / w) return k * x * x;
    if (x < 2 / w) {
        x -= 1.5f / w;
        return k * x * x + 0.75f;
    }
    if (x < 2.5f / w) {
        x -= 2.25f / w;
        return k * x * x + 0.9375f;
    }
    x -= 2.625f / w;
    return k * x * x + 0.984375f;
}

/// Each family's In form over 0..1.
float easeIn(Ease::Family family, float x) {
    switch (family) {
    case Ease::Family::Quad:
        return x * x;
    case Ease::Family::Cubic:
        return x * x * x;
    case Ease::Family::Quart:
        return x * x * x * x;
    case Ease::Family::Quint:
        return x * x * x * x * x;
    case Ease::Family::Sin:
        return 1 - std::cos(x * glm::half_pi<float>());
    case Ease::Family::Exp:
        // The power alone would start at 2^-10, about 0.001, instead of 0.
        return x == 0 ? 0 : std::pow(2.0f, 10 * (x - 1));
    case Ease::Family::Circ:
        return 1 - std::sqrt(std::max(0.0f, 1 - x * x));
    case Ease::Family::Elastic: {
        if (x == 0 || x == 1) return x;
        // A quarter period of shift puts the sine at -1 for x = 1, so the curve ends on 1.
        float s = elasticPeriod / 4;
        return -std::pow(2.0f, 10 * (x - 1)) * std::sin((x - 1 - s) * glm::two_pi<float>() / elasticPeriod);
    }
    case Ease::Family::Bounce:
        return 1 - bounceOut(1 - x);
    case Ease::Family::Back:
        // Negative until x is about 0.63, with a low near -0.1: the pull back before the move.
        return x * x * ((backOvershoot + 1) * x - backOvershoot);
    }
    return x;
}

} // namespace

float Ease::Normalised(Family family, Form form, float x) {
    switch (form) {
    case Form::In:
        return easeIn(family, x);
    case Form::Out:
        return 1 - easeIn(family, 1 - x);
    case Form::InOut:
        // The halves meet at 0.5: for Quad, x = 0.25 gives 0.25 / 2 = 0.125 and x = 0.75 gives 1 -
        // 0.125 = 0.875.
        return x < 0.5f ? easeIn(family, 2 * x) / 2 : 1 - easeIn(family, 2 - 2 * x) / 2;
    case Form::OutIn:
        return x < 0.5f ? (1 - easeIn(family, 1 - 2 * x)) / 2 : 0.5f + easeIn(family, 2 * x - 1) / 2;
    }
    return x;
}

float Ease::Normalised(EaseType type, float x) {
    if (type == EaseType::Linear) return x;
    // Relies on EaseType listing four forms a family after Linear, in the order of Family and
    // Form. BounceInOut is 35: index 34 gives family 8, Bounce, and form 2, InOut.
    int index = int(type) - 1;
    return Normalised(Family(index / 4), Form(index % 4), x);
}

float Ease::Evaluate(EaseType type, float t, float start, float change, float duration) {
    if (duration == 0) return start + change;
    return start + change * Normalised(type, t / duration);
}

// The argument only selects the overload. The size is 1 + 10 * 4; a size larger than the list
// would leave null names at the end.
std::array<std::pair<const char*, Ease::EaseType>, 41> enumNames(Ease::EaseType) {
    using E = Ease::EaseType;
    return {{{"Linear", E::Linear},
             {"QuadIn", E::QuadIn},
             {"QuadOut", E::QuadOut},
             {"QuadInOut", E::QuadInOut},
             {"QuadOutIn", E::QuadOutIn},
             {"CubicIn", E::CubicIn},
             {"CubicOut", E::CubicOut},
             {"CubicInOut", E::CubicInOut},
             {"CubicOutIn", E::CubicOutIn},
             {"QuartIn", E::QuartIn},
             {"QuartOut", E::QuartOut},
             {"QuartInOut", E::QuartInOut},
             {"QuartOutIn", E::QuartOutIn},
             {"QuintIn", E::QuintIn},
             {"QuintOut", E::QuintOut},
             {"QuintInOut", E::QuintInOut},
             {"QuintOutIn", E::QuintOutIn},
             {"SinIn", E::SinIn},
             {"SinOut", E::SinOut},
             {"SinInOut", E::SinInOut},
             {"SinOutIn", E::SinOutIn},
             {"ExpIn", E::ExpIn},
             {"ExpOut", E::ExpOut},
             {"ExpInOut", E::ExpInOut},
             {"ExpOutIn", E::ExpOutIn},
             {"CircIn", E::CircIn},
             {"CircOut", E::CircOut},
             {"CircInOut", E::CircInOut},
             {"CircOutIn", E::CircOutIn},
             {"ElasticIn", E::ElasticIn},
             {"ElasticOut", E::ElasticOut},
             {"ElasticInOut", E::ElasticInOut},
             {"ElasticOutIn", E::ElasticOutIn},
             {"BounceIn", E::BounceIn},
             {"BounceOut", E::BounceOut},
             {"BounceInOut", E::BounceInOut},
             {"BounceOutIn", E::BounceOutIn},
             {"BackIn", E::BackIn},
             {"BackOut", E::BackOut},
             {"BackInOut", E::BackInOut},
             {"BackOutIn", E::BackOutIn}}};
}

} // namespace zubo
