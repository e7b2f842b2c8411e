/*
 * Fills the one Deployment from build macros on first use; useHost then replaces the three hosts
 * of each channel set, leaving folders, ports and plainHttp alone.
 */
#include "Common/Deployment.h"

#include "BuildSettings.h"

Deployment::Deployment()
    : channelSets(std::to_array<ChannelSet>({LARKVANE_CHANNEL_SETS})),
      passwordSalt(LARKVANE_PASSWORD_SALT),
      loginKeySalt(LARKVANE_LOGIN_KEY_SALT),
      tableMask(LARKVANE_TABLE_MASK) {}

void Deployment::useHost(std::string_view host) {
    for (ChannelSet& set : channelSets) set.loginHost = set.downloadHost = set.checkHost = host;
}

Deployment& deployment() {
    static Deployment instance;
    return instance;
}
