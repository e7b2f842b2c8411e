/*
 * Reads two XML tables into one PayTables value: the gifts of the first recharge and the offers on
 * sale. PayTables::load runs both readers and only logs a failure, so one missing table does not
 * cost the caller the other. The source type acts twice on the offers, first choosing their file
 * and then dropping single prices. isBought needs no table, only an offer's id and the player's
 * mask.
 */
#include "Game/player/data/PayTables.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlReader.h"

namespace {

/// The source types that sell from a table of their own.
constexpr int appStoreChannels[] = {1, 92};

// Compared as a whole pair, so a price barred for one source type stays on sale for the others:
// 500 is barred for 67 but not for 76.
struct BarredPrice {
    int srcType;
    int32_t price;
    bool operator==(const BarredPrice&) const = default;
};

/// What a channel's store does not take in one payment.
constexpr BarredPrice barredPrices[] = {{67, 500}, {67, 1000}, {76, 1000}};

}  // namespace

void Zan_PayTemplete::init(const Zan_XmlNode& node) {
    node.inOrder()
        .read("id", id)
        .read("payid", payid)
        .read("icon", icon)
        .read("gold", gold)
        .read("extreward", extreward)
        .read("bonus", bonus)
        .read("price", price);
}

bool Zan_PayTemplete::isBought(uint32_t boughtMask) const {
    // The id's last three digits number its bit, from 1.
    const uint32_t bit = id % 1000;
    // Id 2003 gives bit 3, so the mask is shifted by 2 and must have 0b100 set. The range is
    // checked before the shift, because bit 0 would wrap round in bit - 1 and a shift of 32 or
    // more is undefined. Ids outside it count as not bought.
    return bit >= 1 && bit <= 32 && (boughtMask >> (bit - 1) & 1) != 0;
}

void Vey_FirstPayTemplete::init(const Zan_XmlNode& node) {
    node.inOrder().read("id", id).read("num", num).read("rewardtype", type);
}

PayTables PayTables::load(int srcType) {
    PayTables tables;
    if (!tables.initFirstPayTemplete()) logError("initFirstPayTemplete failed.");
    if (!tables.initPayTemplete(srcType)) logError("initPayTemplete failed.");
    return tables;
}

bool PayTables::initFirstPayTemplete() {
    const auto document = Zan_XmlReader::readXml("xml/shop/firstpay.xml");
    if (!document) return false;
    // The query matches elements of every name, so those without attributes, which hold no gift,
    // are passed over.
    for (const Zan_XmlNode* node : document->queryNodesByName("*|*")) {
        if (!node->attributes.empty()) firstPayGifts.emplace_back().init(*node);
    }
    return true;
}

bool PayTables::initPayTemplete(int srcType) {
    const auto document = Zan_XmlReader::readXml(contains(appStoreChannels, srcType) ? "xml/shop/payApp.xml"
                                                                                     : "xml/shop/pay.xml");
    if (!document) return false;
    for (const Zan_XmlNode* node : document->queryNodesByName("*|*")) {
        if ((node->name != "pay" && node->name != "firstPay") || node->attributes.empty()) continue;
        // An element with a "desc" carries the first recharge's text and is not an offer. If
        // several have one, the last stays.
        if (const std::string* text = node->inOrder().take("desc")) {
            firstPayText = *text;
            continue;
        }
        Zan_PayTemplete offer;
        offer.init(*node);
        if (!contains(barredPrices, BarredPrice{srcType, offer.price})) offers.push_back(std::move(offer));
    }
    return true;
}
