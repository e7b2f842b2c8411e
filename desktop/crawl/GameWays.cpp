#include "desktop/crawl/GameWays.h"

#include <algorithm>

namespace desktop::crawl {

const Opening openings[2] = {
    {"veteran", {"start veteran"}},
    {"new", {"start new", "expect text \"第一场冒险吧。\"", "tap \"点击继续\"", "tap \"跳过引导\""}},
};

namespace {

Course repeated(std::string_view push, size_t times) {
    return Course(times, push);
}

const FeatureHours featureHours[] = {
    // The Karos and Dragon wars open their maps wherever the player is, and are crawled from the home page.
    {"Vey_FlyMain", {{"galactica-war"}, {"twins-war"}}},
    {"Vey_LayerGalacticaMain", {{"galactica-shot-down"}, {"galactica-war-end"}}},
    {"Vey_LayerTwinsMain", {{"twins-boss-felled", "twins-war-won"}, {"twins-war-timeout"}}},
    {"Vey_LayerKarosMain", {{"karos-war-turned"}, {"karos-war-end"}}},
    {"Vey_LayerDragonMain", {{"dragon-war-timeout"}}},
    // The sign-up, the eight groups each waiting and live, the finals, and the next sign-up.
    {"Vey_LayerPerfectRaceApply", {repeated("race-next", 24)}},
    {"Vey_LayerPerfectRaceMain", {repeated("race-next", 24)}},
    {"Vey_LayerWorldKingJoin", {{"worldking-stage-1"}, {"worldking-stage-3"}}},
    {"Vey_LayerWorldKingMain", {{"worldking-stage-3", "worldking-stage-0"}, {"worldking-beaten"}}},
    {"Vey_LastAlienWar", {repeated("finals-next", 6)}},
    {"Zan_LayerUnionWar",
     {{"union-war-signed", "union-war-battle", "union-war-result"}, {"union-war-result"}}},
    // What the server sends at any time, and a player meets only at a window's next act, is sent at that
    // window too: a surprise box that waits for the next PVP window, experience that the next exploration
    // turns into a level, and a level reached before the campaign's island opens, which then announces the
    // features of that level.
    {"Vey_ChampionshipEntryDialog", {{"mystery-box"}}, false},
    {"Zan_NodeQuickSearch", {{"almost-level-up"}}, false},
    {"Vey_NodeAbsolvedIland", {{"almost-level-15", "level-up"}}, false},
};

}  // namespace

const FeatureHours* hoursOf(std::string_view window) {
    const auto found = std::ranges::find(featureHours, window, &FeatureHours::window);
    return found == std::end(featureHours) ? nullptr : found;
}

}  // namespace desktop::crawl
