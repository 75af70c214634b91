#pragma once
// The classic easing curves: linear, and the In, Out, InOut and OutIn forms of each family. `Evaluate`
// takes the time t of a change of `change` from `start` lasting `duration`; a duration of 0 gives the end.

#include <array>
#include <utility>

namespace zubo {

class Ease {
public:
    enum class Family { Quad, Cubic, Quart, Quint, Sin, Exp, Circ, Elastic, Bounce, Back };
    enum class Form { In, Out, InOut, OutIn };
    enum class EaseType {
        Linear,
        QuadIn,
        QuadOut,
        QuadInOut,
        QuadOutIn,
        CubicIn,
        CubicOut,
        CubicInOut,
        CubicOutIn,
        QuartIn,
        QuartOut,
        QuartInOut,
        QuartOutIn,
        QuintIn,
        QuintOut,
        QuintInOut,
        QuintOutIn,
        SinIn,
        SinOut,
        SinInOut,
        SinOutIn,
        ExpIn,
        ExpOut,
        ExpInOut,
        ExpOutIn,
        CircIn,
        CircOut,
        CircInOut,
        CircOutIn,
        ElasticIn,
        ElasticOut,
        ElasticInOut,
        ElasticOutIn,
        BounceIn,
        BounceOut,
        BounceInOut,
        BounceOutIn,
        BackIn,
        BackOut,
        BackInOut,
        BackOutIn,
    };

    static float Evaluate(EaseType type, float t, float start, float change, float duration);
    /// The curve over 0..1, from 0 to 1.
    static float Normalised(EaseType type, float x);
    static float Normalised(Family family, Form form, float x);
};

std::array<std::pair<const char*, Ease::EaseType>, 41> enumNames(Ease::EaseType);

} // namespace zubo
