// The recharge offers of this channel, and the gifts of the first recharge.
#pragma once

#include "Common/xml/Zan_XmlNode.h"

struct Zan_PayTemplete {
    uint32_t id = 0;
    /// Diamonds: those bought, those on top, and those in place of the bonus on the offer's first purchase.
    int32_t gold = 0;
    int32_t bonus = 0;
    int32_t extreward = 0;
    /// In whole units of the store's currency.
    int32_t price = 0;
    std::string icon;
    std::string payid;

    void init(const Zan_XmlNode& node);

    /// By the player's mask of offers that were bought at least once.
    bool isBought(uint32_t boughtMask) const;
};

struct Vey_FirstPayTemplete {
    uint32_t id = 0;
    int32_t num = 0;
    /// 1 for an item, anything else for a monster.
    int32_t type = 0;

    void init(const Zan_XmlNode& node);
};

struct PayTables {
    /// For a channel's source type. A table that cannot be read stays empty.
    static PayTables load(int srcType);

    std::vector<Zan_PayTemplete> offers;
    std::vector<Vey_FirstPayTemplete> firstPayGifts;
    std::string firstPayText;

private:
    bool initFirstPayTemplete();
    bool initPayTemplete(int srcType);
};
