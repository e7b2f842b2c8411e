/*
 * Ends a battle: main music, scene popped, then unused pictures purged.
 */
#include "Game/battle/data/FightOutcome.h"

#include "Common/audio/Zan_Audio.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

void leaveBattle() {
    playMusic(Music::main);
    engine::director().popScene();
    engine::purgeUnusedPictures();
}
