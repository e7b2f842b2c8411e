// Where the heartbeat takes the player once a lost connection stands again. Each ends every other scene.
#pragma once

/// For a player who had not yet reached the game.
void returnToLoginBackground();

/// Logs in again and reloads everything.
void showReconnectScene();
