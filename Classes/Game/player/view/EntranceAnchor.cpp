#include "Game/player/view/EntranceAnchor.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/entries/standInEntry.h"

void placeEntrance(int type, Node& anchor) {
    Vey_FunctionManager* functions = Vey_FunctionManager::getInstance();
    if (functions->queryFunctionByType(type)) {
        functions->bindEntry2Target(type, &anchor);
    } else {
        anchor.addChild(standInEntry(type));
    }
}
