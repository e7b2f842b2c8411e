// The fixture of the raids' tests: all five managers are listening.
#pragma once

#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/data/Vey_MatchManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/ui/RunningScene.h"
#include "engine/scene/Layer.h"
#include "tests/support/game/GameTest.h"

/// The nodes of a kind in a tree, its root included.
template <class Kind>
size_t countOf(const Node& node) {
    size_t found = dynamic_cast<const Kind*>(&node) != nullptr;
    for (const Ref<Node>& child : node.getChildren()) found += countOf<Kind>(*child);
    return found;
}

class RaidTest : public GameTest {
protected:
    Node* addToScene(int tag) {
        Node* node = show(make<Node>());
        node->setTag(tag);
        return node;
    }

    /// The toast that this very reply brings.
    std::string toastOf(MessageId id, std::string_view fields) {
        scene()->removeChildByTag(Tag::toast);
        receiveHex(id, fields);
        return toastText();
    }

    Vey_KarosManager& karos = *Vey_KarosManager::getInstance();
    Vey_DragonManager& dragon = *Vey_DragonManager::getInstance();
    Vey_GalacticaManager& galactica = *Vey_GalacticaManager::getInstance();
    Vey_TwinsManager& twins = *Vey_TwinsManager::getInstance();
    Vey_MatchManager& match = *Vey_MatchManager::getInstance();
};
