// Whether the player belongs to a union, for the features that show something of it (the union's tasks, its
// shop). The union defines these.
#pragma once

#include <functional>

#include "Common/net/Messaging.h"

/// As the union's information last said.
bool inUnion();

/// Calls `kicked` each time the word comes that the player has been put out of his union, for as long as it
/// lives.
class UnionKickNews : MessageListener {
public:
    explicit UnionKickNews(std::function<void()> kicked);
};
