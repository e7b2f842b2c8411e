/*
 * Builds the line-up window behind a function that names just its base class.
 */
#include "Game/player/view/lineUpWindows.h"

#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"

Ref<Zan_LayerWindow> lineUpPages(int page) {
    return make<Zan_LayerGerCommand>(page);
}
