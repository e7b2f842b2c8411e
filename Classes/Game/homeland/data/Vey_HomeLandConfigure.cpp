/*
 * Adds to the homestead table what needs other managers: the opening level, a pet's bonus by its
 * star, and the pictures. init() comes first, as the look-ups work on the rows it loads.
 */
#include "Game/homeland/data/Vey_HomeLandConfigure.h"

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

bool Vey_HomeLandConfigure::init(std::string_view path) {
    // A failed load leaves the limit level untouched, which is 0 on a first call.
    if (!load(path)) return false;
    const int level = Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(FunctionType::homeland);
    limitLevel_ = static_cast<uint16_t>(level);
    return true;
}

int32_t Vey_HomeLandConfigure::getMonsterAddPersentByTID(uint16_t typeID) const {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeID);
    return kind ? getMonsterAddPersentByStar(kind->star) : 0;
}

int32_t Vey_HomeLandConfigure::getMonsterAddPersentByUID(uint64_t gerID) const {
    return getMonsterAddPersentByStar(Zan_GerManager::getInstance()->getGerTemplateStarByUID(gerID));
}

void Vey_HomeLandConfigure::loadMachineResource() const {
    if (!frames.m_szResourceList.empty()) engine::loadSheet(frames.m_szResourceList);
}

void Vey_HomeLandConfigure::setSeedMaturePicById(Sprite* sprite, uint16_t seedTypeID) const {
    const Vey_HomeLandSeedCfg* seed = querySeedByTypeID(seedTypeID);
    if (!sprite || !seed) return;
    // The product icons lie in this sheet, so it is loaded before the picture is set.
    loadMachineResource();
    sprite->setPicture(seed->productIcon);
}
