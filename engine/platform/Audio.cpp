/*
 * Holds the one installed player, and makes a silent one when asked while there is none.
 */
#include "engine/platform/Audio.h"

namespace engine {
namespace {

std::unique_ptr<Audio> installed;

}  // namespace

Audio& audio() {
    if (!installed) installed = std::make_unique<Audio>();
    return *installed;
}

void setAudio(std::unique_ptr<Audio> player) {
    installed = std::move(player);
}

}  // namespace engine
