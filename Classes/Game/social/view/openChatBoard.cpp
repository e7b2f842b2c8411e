/*
 * Stacks the chat board over the given window, passing the role ID as signed.
 */
#include "Game/social/view/openChatBoard.h"

#include "Game/social/view/board/Zan_LayerChatBoard.h"

void openChatBoard(Zan_LayerWindow& over, const std::string& roleName, uint32_t roleID) {
    over.pushLayer(Zan_LayerChatBoard::create(roleName, static_cast<int32_t>(roleID)), Push::onTop);
}
