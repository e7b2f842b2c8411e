// How the union tells the chat that the player came into a union or left one. The chat defines it.
#pragma once

/// The chat drops the talk of the union that the player left and asks for that of the one he came into.
void unionTalkChanged(bool inUnion);
