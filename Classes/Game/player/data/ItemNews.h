// What the player's records and windows ask and tell of the items above them: the bag's counts and marks,
// the looks of a kind of item, the resolve coins and the items' daily limits. items/data/ItemNews.cpp
// answers these.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Common/net/Messaging.h"

class Zan_LayerWindow;

/// How many of a kind of item the bag holds.
uint32_t ownedItemCount(uint32_t typeID);
/// The replies after which such a count may have changed.
std::span<const MessageId> itemCountReplies();

/// How many items the bag marks as new: consumables, equipment, formulas and the trainer's equipment.
int newItemCount();
/// The replies after which that number may have changed.
std::span<const MessageId> newItemReplies();

/// A kind of item as the tables give it.
struct ItemKindLooks {
    std::string icon;
    std::string name;
    int star = 0;
    /// A monster's piece or an equipment's.
    bool piece = false;
};
/// Nothing for a kind that the tables do not have.
std::optional<ItemKindLooks> itemKindLooks(uint32_t typeID);

/// The role's record brings a new amount of resolve coins; the bag's resolve coin shows it, not as new.
void resolveCoinsChanged(uint32_t amount);

/// Pushes the list of the items that refill energy over the parent. False when there is no parent or no such
/// item that may still be used today: the caller then offers a purchase. items/Vey_RechargeSystem.cpp
/// answers this one.
bool showEnergyItems(Zan_LayerWindow* parent);

/// Starts the items' daily use limits again when the day has turned since the last call of this login.
void renewItemLimitsDaily();
