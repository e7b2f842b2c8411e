/*
 * Chooses the button for a feature type: two types have a button class of their own, and any other
 * gets the general one, built with its type.
 */
#include "Game/player/view/entries/standInEntry.h"

#include "Game/player/view/entries/BannerEntries.h"
#include "Game/player/view/entries/TownEntries.h"

// A case goes when Game/Entrances.cpp builds its entrance.
Ref<Zan_LayerWindow> standInEntry(int type) {
    using namespace FunctionType;
    switch (type) {
        case achievements: return make<Vey_AchievementEntry>();
        case worldKing: return make<Vey_NodeWorldWarEntry>();
        default: return make<Vey_FunctionEntranceWnd>(type);
    }
}
