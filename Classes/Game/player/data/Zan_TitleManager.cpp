/*
 * Reads the title table from XML when the manager is constructed, and serves lookups by id from
 * it; an unknown id is logged and gives null.
 */
#include "Game/player/data/Zan_TitleManager.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"

// titleID is the key that the constructor indexes by.
void Zan_TitleTemplete::init(const Zan_XmlNode& node) {
    node.read("titleId", titleID)
        .read("titleName", titleName)
        .read("mface", mFaceFrame)
        .read("fface", fFaceFrame)
        .read("mcard", mCardFrame)
        .read("fcard", fCardFrame)
        .read("level_need", levelNeed)
        .read("rank_need", rankNeed);
}

Zan_TitleManager::Zan_TitleManager()
    : titles_(indexBy(&Zan_TitleTemplete::titleID, readRows<Zan_TitleTemplete>("xml/title.xml", "*|title"))) {
}

const Zan_TitleTemplete* Zan_TitleManager::getTitleByID(uint8_t id) const {
    const Zan_TitleTemplete* title = valueAt(titles_, id);
    if (!title) logInfo("ID:{} title not exist.", id);
    return title;
}
