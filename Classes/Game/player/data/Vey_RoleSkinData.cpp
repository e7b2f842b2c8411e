/*
 * Keeps the player's owned and worn skins in step with the server and answers lookups in the skin
 * tables. The handlers for compose, activate and equip take only the result code from their
 * replies, so each request first stores its subject in `asked_` and the handler applies that on
 * success. The slot holds just the latest request. A full info reply replaces both the owned list
 * and the worn skin.
 */
#include "Game/player/data/Vey_RoleSkinData.h"

#include "Common/Lookup.h"
#include "Game/ui/Zan_Message.h"

Vey_RoleSkinData::Vey_RoleSkinData() {
    listen(&Vey_RoleSkinData::sc_skin_info);
    listen(&Vey_RoleSkinData::sc_skin_equip);
    listen(&Vey_RoleSkinData::sc_skin_compose);
    listen(&Vey_RoleSkinData::sc_skin_activate);
    listen(&Vey_RoleSkinData::sc_skin_equip_down);
}

void Vey_RoleSkinData::cs_skin_info() {
    send(SkinInfo{});
}

void Vey_RoleSkinData::sc_skin_info(const SkinInfoReply& reply) {
    // Replaces the whole list, so pointers from getSkinInfoBySkinID must not be kept across
    // replies.
    owned_ = reply.skins;
    currentSkinID_ = reply.wornSkinID;
}

void Vey_RoleSkinData::cs_skin_compose(int32_t skinID) {
    asked_.skinID = skinID;
    send(SkinCompose{skinID});
}

void Vey_RoleSkinData::sc_skin_compose(const SkinComposeResult& reply) {
    // Only the skin ID is taken from `asked_`, whose stage may still be that of an earlier
    // activation; the new entry starts at the default stage.
    if (reply.result == skinSuccess) owned_.push_back({.skinID = asked_.skinID});
    Zan_Message::showResult(skinComposeTexts, reply.result);
}

void Vey_RoleSkinData::cs_skin_activate(int32_t skinID, int8_t stageID) {
    asked_ = {skinID, stageID};
    send(SkinActivate{asked_});
}

void Vey_RoleSkinData::sc_skin_activate(const SkinActivateResult& reply) {
    // Changes nothing when the skin is not in the owned list.
    if (reply.result == skinSuccess) setSkinActivateStageID(asked_);
    Zan_Message::showResult(skinActivateTexts, reply.result);
}

void Vey_RoleSkinData::cs_skin_equip(int32_t skinID) {
    asked_.skinID = skinID;
    send(SkinEquip{skinID});
}

void Vey_RoleSkinData::sc_skin_equip(const SkinEquipResult& reply) {
    if (reply.result == skinSuccess) currentSkinID_ = asked_.skinID;
    Zan_Message::showResult(skinEquipTexts, reply.result);
}

void Vey_RoleSkinData::cs_skin_equip_down() {
    send(SkinEquipDown{});
}

void Vey_RoleSkinData::sc_skin_equip_down(const SkinEquipDownResult& reply) {
    // 0 stands for no skin, and isWearSkin never matches it.
    if (reply.result == skinSuccess) currentSkinID_ = 0;
    Zan_Message::showResult(skinEquipDownTexts, reply.result);
}

const Vey_RoleSkinTemplete* Vey_RoleSkinData::getRoleSkinTempletBySkinID(int32_t skinID) const {
    return valueAt(tables_.skins, skinID);
}

const Vey_RoleSkinTemplete* Vey_RoleSkinData::getRoleSkinWuShuangTempletBySkinID(int32_t skinID) const {
    const Vey_RoleSkinTemplete* skin = getRoleSkinTempletBySkinID(skinID);
    if (!skin) return nullptr;
    for (const auto& [id, other] : tables_.skins) {
        // The differing head keeps a skin from being its own twin. Two skins with heads 5 and 6
        // that share name and type find each other; with several candidates the first in table
        // order wins.
        if (other.head != skin->head && other.name == skin->name && other.type == skin->type) return &other;
    }
    return nullptr;
}

const Vey_RoleSkinComposeTemplete* Vey_RoleSkinData::getRoleSkinComposeTempletBySkinID(int32_t skinID) const {
    return valueAt(tables_.recipes, skinID);
}

const Vey_RoleSkinActivateTemplete* Vey_RoleSkinData::getRoleSkinActivateBySkinID(int32_t skinID) const {
    return valueAt(tables_.activations, skinID);
}

const Vey_RoleSkinActivateStage* Vey_RoleSkinData::getActivateStageBy(int32_t skinID, int stageID) const {
    return tables_.findStage(skinID, stageID);
}

std::vector<std::string> Vey_RoleSkinData::getActivateDesBySkinID(int32_t skinID) const {
    std::vector<std::string> descriptions;
    // A skin without a chain gives an empty list.
    if (const auto* chain = getRoleSkinActivateBySkinID(skinID)) {
        for (const auto& stage : chain->stageArray) descriptions.push_back(stage.des);
    }
    return descriptions;
}

const Vey_RoleSKinInfo* Vey_RoleSkinData::getSkinInfoBySkinID(int32_t skinID) const {
    return findBy(owned_, &Vey_RoleSKinInfo::skinID, skinID);
}

bool Vey_RoleSkinData::isActivated(int32_t skinID, int stageID) const {
    const Vey_RoleSKinInfo* skin = getSkinInfoBySkinID(skinID);
    // Stages are cumulative: a skin at stage 3 counts as activated for 1, 2 and 3, while
    // canActivated accepts only 4.
    return skin && skin->stageID >= stageID;
}

bool Vey_RoleSkinData::canActivated(int32_t skinID, int stageID) const {
    const Vey_RoleSKinInfo* skin = getSkinInfoBySkinID(skinID);
    return skin && skin->stageID + 1 == stageID;
}

bool Vey_RoleSkinData::setSkinActivateStageID(const Vey_RoleSKinInfo& skin) {
    Vey_RoleSKinInfo* owned = findBy(owned_, &Vey_RoleSKinInfo::skinID, skin.skinID);
    // Written in place, so the list keeps its order and size.
    if (owned) owned->stageID = skin.stageID;
    return owned != nullptr;
}
