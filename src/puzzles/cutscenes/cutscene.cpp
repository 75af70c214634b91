/*
 * Holds the one shared cutscene flag, which starts out false.
 */
#include "puzzles/cutscenes/cutscene.h"

namespace zubo {

engine::Global<bool> Cutscene::inCutscene_{false};

} // namespace zubo
