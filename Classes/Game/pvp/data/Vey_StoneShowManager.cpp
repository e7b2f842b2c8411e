/*
 * Fills two lists from one table at construction; the second holds copies of the rows marked 1, so
 * both stay fixed afterwards.
 */
#include "Game/pvp/data/Vey_StoneShowManager.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlFile.h"

Vey_StoneShowManager::Vey_StoneShowManager() {
    const auto file = Zan_XmlFile::create("xml/pic/stoneshow.xml");
    if (!file) {
        logError("init StoneShowTemplete failed.");
        // Without the file both lists stay empty.
        return;
    }
    templates_ = file->rows<Vey_StoneShowTemplete>("pics|pic");
    for (const Vey_StoneShowTemplete& stone : templates_) {
        if (stone.activata == 1) display_.push_back(stone);
    }
}

const Vey_StoneShowTemplete* Vey_StoneShowManager::queryTempleteByID(uint16_t itemID) const {
    return findBy(templates_, &Vey_StoneShowTemplete::itemID, itemID);
}
