/*
 * Holds one constant row of window settings for each raid and answers lookups from it. A window
 * passes its RaidKind to raidScreens() and reads layouts, slot counts and switches from the row,
 * so a difference between raids is data and not a branch. Fields that a row leaves out keep their
 * defaults: the dragon row, for one, has an infoWait of 0. The two helpers below give the unlock
 * level and the stage effect.
 */
#include "Game/raids/view/RaidScreens.h"

#include "Game/player/data/Vey_FunctionConfigure.h"

namespace {

// Each entry pairs a sign-up result with its text. The codes are the raid's own: 0 is in the Twins
// list but not in this one.
constexpr ResultText dragonJoined[] = {{1, "您加入巨龙遗迹战队"}, {6, "您加入巨龙遗址战队"}};
constexpr ResultText twinsJoined[] = {{0, "您加入双子副本战队"}, {4, "您加入双子副本战队"}};

// In seconds: 40 minutes for the dragon and Twins raids, 30 for Karos and Galactica.
constexpr int fullWar = 2400, shortWar = 1800;

// In the order of RaidKind.
constexpr RaidScreens screens[] = {
    {
        .kind = RaidKind::karos,
        .restriction = 703,
        .lockedText = {"20000389"},
        .airportEntry = "m_pNodeKaros",
        .airportLock = "m_pNodeKarosLock",
        .infoWait = -1,
        .readyLayout = "ccbfiles/gui_airport_prepare_20.ccbi",
        .readySlots = 20,
        .readyTitle = "卡洛斯匹配信息",
        .readyByCamp = true,
        .signLayout = "ccbfiles/gui_megawar_apply.ccbi",
        .ruleType = 703,
        .openLayout = "ccbfiles/gui_megawar_cartoon_in.ccbi",
        .countLayout = "ccbfiles/gui_megawar_cartoon_count.ccbi",
        .beginLayout = "ccbfiles/gui_megawar_cartoon_begin.ccbi",
        .warSeconds = shortWar,
        .beginEndsPreparation = true,
        .chatLayout = "ccbfiles/gui_megawar_team.ccbi",
    },
    {
        .kind = RaidKind::dragon,
        .restriction = 704,
        .lockedText = {"50000109"},
        .airportEntry = "m_pNodeDragon",
        .airportLock = "m_pNodeDragonLock",
        .readyLayout = "ccbfiles/gui_airport_prepare_5.ccbi",
        .readySlots = 5,
        .readyTitle = "巨龙遗迹匹配信息",
        .readyCancelSelector = "OnCancleClick",
        .signLayout = "ccbfiles/gui_dragon_apply.ccbi",
        .ruleType = 704,
        .joinedToasts = dragonJoined,
        .openLayout = "ccbfiles/gui_dragon_cartoon_in.ccbi",
        .countLayout = "ccbfiles/gui_dragon_cartoon_count.ccbi",
        .beginLayout = "ccbfiles/gui_dragon_cartoon_begin.ccbi",
        .warSeconds = fullWar,
        .beginEndsPreparation = true,
        .chatLayout = "ccbfiles/gui_dragon_chat.ccbi",
        .chatNamesIslands = true,
    },
    {
        .kind = RaidKind::galactica,
        .restriction = 707,
        .lockedText = {"20000518"},
        .airportEntry = "m_pNodeGalactica",
        .airportLock = "m_pNodeGalacticaLock",
        .infoWait = 20,
        .readyLayout = "ccbfiles/gui_airport_prepare_20.ccbi",
        .readySlots = 20,
        .readyTitle = "卡拉狄加匹配信息",
        .readyByCamp = true,
        .signLayout = "ccbfiles/gui_galactica_apply.ccbi",
        .ruleType = 707,
        .openLayout = "ccbfiles/gui_galactica_cartoon_in.ccbi",
        .countLayout = "ccbfiles/gui_galactica_cartoon_count.ccbi",
        .plainCountLayout = "ccbfiles/gui_galactica_cartoon_count01.ccbi",
        .beginLayout = "ccbfiles/gui_megawar_cartoon_begin.ccbi",
        .warSeconds = shortWar,
        .countShowsNineAtTen = true,
        .chatLayout = "ccbfiles/gui_galactica_team.ccbi",
    },
    {
        .kind = RaidKind::twins,
        .restriction = 709,
        .lockedText = {"20000524"},
        .airportEntry = "m_pNodeTwins",
        .airportLock = "m_pNodeTwinsLock",
        .infoWait = 20,
        .readyLayout = "ccbfiles/gui_airport_prepare_10.ccbi",
        .readySlots = 10,
        .signLayout = "ccbfiles/gui_twins_apply.ccbi",
        .ruleType = 709,
        .joinedToasts = twinsJoined,
        // Twins plays the Galactica raid's cartoons and countdown.
        .openLayout = "ccbfiles/gui_galactica_cartoon_in.ccbi",
        .openBlocksTouches = true,
        .countLayout = "ccbfiles/gui_galactica_cartoon_count.ccbi",
        .plainCountLayout = "ccbfiles/gui_galactica_cartoon_count01.ccbi",
        .beginLayout = "ccbfiles/gui_megawar_cartoon_begin.ccbi",
        .warSeconds = fullWar,
        .countShowsNineAtTen = true,
        .chatLayout = "ccbfiles/gui_dragon_chat.ccbi",
        .chatNamesIslands = true,
    },
};

}  // namespace

// The enum value is the index and the row's own kind is not checked, so a new raid needs its row
// at the position of its enumerator. The rows are constants, so the reference can be kept.
const RaidScreens& raidScreens(RaidKind kind) {
    return screens[static_cast<size_t>(kind)];
}

int raidUnlockLevel(RaidKind kind) {
    const auto* row =
        Vey_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(raidScreens(kind).restriction);
    // With 0 the airport's test, level below unlock level, fails for any level from 0 up. With a
    // row that says 30, level 29 is locked and level 30 is not.
    return row ? row->restrictRoleLevel : 0;
}

// The order of the tests is the rank of the stages. War wins over the other flags, which matters
// because the airport sets the sign flag during a running war. Without a sign-up the room flag has
// no effect. A signed-up player gets the preparing effect inside a room and the other one while
// still queued.
std::string_view raidStageEffect(bool inWar, bool signedUp, bool inRoom) {
    if (inWar) return "ccbfiles/efc_magewar_applying.ccbi";
    if (!signedUp) return {};
    return inRoom ? "ccbfiles/efc_magewar_preparing.ccbi" : "ccbfiles/efc_magewar_waring.ccbi";
}
