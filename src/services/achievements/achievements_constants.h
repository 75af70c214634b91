/*
 * Gives reporters one spelling of each achievement id and lists the ids in a fixed order, so that
 * an id can be turned into an index. The manager matches a reported id exactly against the `ID`
 * fields of the catalogue, so changing a character here alone makes that report end in a warning.
 * An id is found by `GetIndex` only if it is also entered in `array`.
 */
#pragma once
// The ids of the game's 57 achievements, as every reporter names them. Three differ from the rule "prefix
// and the constant's name in lower case": the master and expert cloud riders put "master" and "expert" last,
// the expert's id ends in a tab (the catalogue record and the saves carry it too), and the resurrected id
// has one S after the U.

#include <array>
#include <string_view>

namespace zubo {

// Has static members only, so it is used through its name, without an object. The constexpr data
// members are implicitly inline and need no definition in a source file.
struct AchievementsConstants {
    // Forest, fairytale and castle each have five ids: finished, bones, bulbs, cleared and
    // torches.
    static constexpr std::string_view FORESTFINISHED = "com.plomvard.zubo2.forestfinished";
    static constexpr std::string_view FORESTBONES = "com.plomvard.zubo2.forestbones";
    static constexpr std::string_view FORESTBULBS = "com.plomvard.zubo2.forestbulbs";
    static constexpr std::string_view FORESTCLEARED = "com.plomvard.zubo2.forestcleared";
    static constexpr std::string_view FORESTTORCHES = "com.plomvard.zubo2.foresttorches";
    static constexpr std::string_view FAIRYTALEFINISHED = "com.plomvard.zubo2.fairytalefinished";
    static constexpr std::string_view FAIRYTALEBONES = "com.plomvard.zubo2.fairytalebones";
    static constexpr std::string_view FAIRYTALEBULBS = "com.plomvard.zubo2.fairytalebulbs";
    static constexpr std::string_view FAIRYTALECLEARED = "com.plomvard.zubo2.fairytalecleared";
    static constexpr std::string_view FAIRYTALETORCHES = "com.plomvard.zubo2.fairytaletorches";
    // Electricity and ocean have four ids each and none for torches, so an id put together from a
    // world's name and a suffix need not exist.
    static constexpr std::string_view ELECTRICITYFINISHED = "com.plomvard.zubo2.electricityfinished";
    static constexpr std::string_view ELECTRICITYBONES = "com.plomvard.zubo2.electricitybones";
    static constexpr std::string_view ELECTRICITYBULBS = "com.plomvard.zubo2.electricitybulbs";
    static constexpr std::string_view ELECTRICITYCLEARED = "com.plomvard.zubo2.electricitycleared";
    static constexpr std::string_view OCEANFINISHED = "com.plomvard.zubo2.oceanfinished";
    static constexpr std::string_view OCEANBONES = "com.plomvard.zubo2.oceanbones";
    static constexpr std::string_view OCEANBULBS = "com.plomvard.zubo2.oceanbulbs";
    static constexpr std::string_view OCEANCLEARED = "com.plomvard.zubo2.oceancleared";
    static constexpr std::string_view CASTLEFINISHED = "com.plomvard.zubo2.castlefinished";
    static constexpr std::string_view CASTLEBONES = "com.plomvard.zubo2.castlebones";
    static constexpr std::string_view CASTLEBULBS = "com.plomvard.zubo2.castlebulbs";
    static constexpr std::string_view CASTLECLEARED = "com.plomvard.zubo2.castlecleared";
    static constexpr std::string_view CASTLETORCHES = "com.plomvard.zubo2.castletorches";
    static constexpr std::string_view FIRSTFIVEFINISHED = "com.plomvard.zubo2.firstfivefinished";
    static constexpr std::string_view FIRSTFIVECLEARED = "com.plomvard.zubo2.firstfivecleared";
    static constexpr std::string_view FASHIONGURU = "com.plomvard.zubo2.fashionguru";
    static constexpr std::string_view CAVEEXPLORER = "com.plomvard.zubo2.caveexplorer";
    // Two operations of `AchievementTrigger` report this id: `Trigger` and `UnlockBoatExplorer`.
    static constexpr std::string_view BOATEXPLORER = "com.plomvard.zubo2.boatexplorer";
    static constexpr std::string_view HUMANRIDER = "com.plomvard.zubo2.humanrider";
    // This id is a prefix of the next two, so ids must be compared whole; a prefix test would take
    // all three for the same achievement.
    static constexpr std::string_view CLOUDRIDER = "com.plomvard.zubo2.cloudrider";
    static constexpr std::string_view MASTERCLOUDRIDER = "com.plomvard.zubo2.cloudridermaster";
    // The tab counts as a character in every comparison: with it `GetIndex` gives 31, while a
    // trimmed copy gives -1 and misses the catalogue record as well.
    static constexpr std::string_view EXPERTCLOUDRIDER = "com.plomvard.zubo2.cloudriderexpert\t";
    static constexpr std::string_view EASTEREGGFOREST = "com.plomvard.zubo2.eastereggforest";
    static constexpr std::string_view EASTEREGGOCEAN = "com.plomvard.zubo2.eastereggocean";
    static constexpr std::string_view EASTEREGGELECTRICITY = "com.plomvard.zubo2.eastereggelectricity";
    static constexpr std::string_view EASTEREGGFAIRYTALE = "com.plomvard.zubo2.eastereggfairytale";
    static constexpr std::string_view EASTEREGGCASTLE = "com.plomvard.zubo2.eastereggcastle";
    // The manager does not derive this id from the five above, so it needs a report of its own.
    static constexpr std::string_view ALLEASTEREGGS = "com.plomvard.zubo2.alleastereggs";
    // Spelled with a single s at the start, whereas the next id keeps the double one. Evening out
    // the spelling would break the match with the ids already stored in saves.
    static constexpr std::string_view RESSURECTED = "com.plomvard.zubo2.resurected";
    static constexpr std::string_view RESSURECTIONROUTINE = "com.plomvard.zubo2.ressurectionroutine";
    static constexpr std::string_view REVENANT = "com.plomvard.zubo2.revenant";
    // Reported by `AddVinylSwitch` once the count it gets back is above 9.
    static constexpr std::string_view DJZUBO = "com.plomvard.zubo2.djzubo";
    static constexpr std::string_view TRUTHPREVAILS = "com.plomvard.zubo2.truthprevails";
    static constexpr std::string_view AMPHIBIOUSPRINCESS = "com.plomvard.zubo2.amphibiousprincess";
    static constexpr std::string_view GHOSTBUSTER = "com.plomvard.zubo2.ghostbuster";
    static constexpr std::string_view MATHHATER = "com.plomvard.zubo2.mathhater";
    // Reported by `AddFeededCoconut` once the count it gets back is 20 or more.
    static constexpr std::string_view FISHFEEDER = "com.plomvard.zubo2.fishfeeder";
    static constexpr std::string_view COCONUTSTANDEE = "com.plomvard.zubo2.coconutstandee";
    static constexpr std::string_view SWING360 = "com.plomvard.zubo2.swing360";
    static constexpr std::string_view CHALLENGE = "com.plomvard.zubo2.challenge";
    // The factory set has no finished id, and the Mars set below has no bulbs id.
    static constexpr std::string_view FACTORYBONES = "com.plomvard.zubo2.factorybones";
    static constexpr std::string_view FACTORYBULBS = "com.plomvard.zubo2.factorybulbs";
    static constexpr std::string_view FACTORYCLEARED = "com.plomvard.zubo2.factorycleared";
    static constexpr std::string_view ROBOTPUNISHER = "com.plomvard.zubo2.robotpunisher";
    static constexpr std::string_view MARSFINISHED = "com.plomvard.zubo2.marsfinished";
    static constexpr std::string_view MARSBONES = "com.plomvard.zubo2.marsbones";
    static constexpr std::string_view MARSCLEARED = "com.plomvard.zubo2.marscleared";

    // The size is written out, so a new id needs both an entry and a larger number: one entry too
    // many fails to compile, while one too few leaves an empty view at the end. An entry's place
    // is its index, so inserting in the middle shifts all later ones: `FORESTBONES` is 1,
    // `BOATEXPLORER` 27 and `ROBOTPUNISHER` 53.
    static constexpr std::array<std::string_view, 57> array = {
        FORESTFINISHED,
        FORESTBONES,
        FORESTBULBS,
        FORESTCLEARED,
        FORESTTORCHES,
        FAIRYTALEFINISHED,
        FAIRYTALEBONES,
        FAIRYTALEBULBS,
        FAIRYTALECLEARED,
        FAIRYTALETORCHES,
        ELECTRICITYFINISHED,
        ELECTRICITYBONES,
        ELECTRICITYBULBS,
        ELECTRICITYCLEARED,
        OCEANFINISHED,
        OCEANBONES,
        OCEANBULBS,
        OCEANCLEARED,
        CASTLEFINISHED,
        CASTLEBONES,
        CASTLEBULBS,
        CASTLECLEARED,
        CASTLETORCHES,
        FIRSTFIVEFINISHED,
        FIRSTFIVECLEARED,
        FASHIONGURU,
        CAVEEXPLORER,
        BOATEXPLORER,
        HUMANRIDER,
        CLOUDRIDER,
        MASTERCLOUDRIDER,
        EXPERTCLOUDRIDER,
        EASTEREGGFOREST,
        EASTEREGGOCEAN,
        EASTEREGGELECTRICITY,
        EASTEREGGFAIRYTALE,
        EASTEREGGCASTLE,
        ALLEASTEREGGS,
        RESSURECTED,
        RESSURECTIONROUTINE,
        REVENANT,
        DJZUBO,
        TRUTHPREVAILS,
        AMPHIBIOUSPRINCESS,
        GHOSTBUSTER,
        MATHHATER,
        FISHFEEDER,
        COCONUTSTANDEE,
        SWING360,
        CHALLENGE,
        FACTORYBONES,
        FACTORYBULBS,
        FACTORYCLEARED,
        ROBOTPUNISHER,
        MARSFINISHED,
        MARSBONES,
        MARSCLEARED,
    };
    // The same text as `ACHIEVEMENT_PATH` in `AchievementManager`, which loads the catalogue by
    // its own constant; a new path set here alone would not change that load.
    static constexpr std::string_view AssetPath = "Achievements/Achievements";

    /// Index of the id in `array`, -1 when it is not one.
    static int GetIndex(std::string_view name);
};

} // namespace zubo
