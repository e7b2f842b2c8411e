// The actions on another player, over the window in which his head was tapped.
#pragma once

#include <cstdint>
#include <string>

class Zan_LayerWindow;

void openChatBoard(Zan_LayerWindow& over, const std::string& roleName, uint32_t roleID);
