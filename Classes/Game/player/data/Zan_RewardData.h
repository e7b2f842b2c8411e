// The reward record that many replies carry: five amounts, then items, then monsters.
#pragma once

#include <string>

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/player/data/Vey_GerView.h"

class Zan_LayerWindow;

struct p_item_view_ {
    uint16_t typeID = 0;
    uint16_t level = 1;
    uint8_t rank = 0;
    uint16_t count = 1;

    void fields(auto& io) { io(typeID, level, rank, count); }
};

using p_ger_view_ = Vey_GerView;

/// One row of a reward's detail list.
struct p_items {
    std::string icon;
    std::string name;
    uint32_t count = 0;
    bool isPiece = false;
};

/// One reward of a box: an item's or a monster's template.
struct PropInfo {
    uint32_t templateId = 0;
    uint32_t count = 0;

    bool operator==(const PropInfo&) const = default;
};

struct Zan_RewardData {
    uint32_t coin = 0;
    uint32_t roleExp = 0;
    uint32_t gerExp = 0;
    uint32_t gold = 0;
    uint32_t reputation = 0;
    std::vector<p_item_view_> items;
    std::vector<p_ger_view_> gers;

    void fields(auto& io) { io(coin, roleExp, gerExp, gold, reputation, items, gers); }

    /// The given entries followed by this reward's. Items and monsters join an equal entry; amounts never do.
    RewardValues convert2TemplateValueArray(RewardValues values = {}) const;
    /// Leaves out what has no template.
    std::vector<p_items> getAllItemsDetail() const;
    std::vector<PropInfo> getAllItemsPropInfo() const;

    /// Opens the many-rewards pop-up over the main scene's feature window. Null for an empty reward.
    Zan_LayerWindow* showReward() const;
    /// Puts any window there.
    static void pushRewardLayer(Zan_LayerWindow& popUp);
};
