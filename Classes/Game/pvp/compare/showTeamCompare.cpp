/*
 * Pushes a comparison onto the director's stack, so the running scene stays beneath and comes back
 * when the comparison pops itself. The world king's overloads differ in the scene class they
 * build.
 */
#include "Game/pvp/compare/data/showTeamCompare.h"

#include "Game/pvp/compare/view/Zan_SceneTeamCompare.h"
#include "engine/scene/Director.h"

void showTeamCompare(Zan_DataTeamCompare shown, bool team3v3) {
    engine::director().pushScene(Zan_SceneTeamCompare::scene(std::move(shown), team3v3));
}

void showWorldKingCompare(Zan_DataTeamCompare shown) {
    engine::director().pushScene(Vey_SceneTeamCompare::scene(std::move(shown)));
}

void showWorldKingCompare(Zan_DataTeamCompare shown, Zan_DataTeamCompare own) {
    engine::director().pushScene(Vey_SceneTeamCompare::scene(std::move(shown), std::move(own)));
}
