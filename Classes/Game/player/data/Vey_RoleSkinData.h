// The trainer's skins: the tables by which any trainer is drawn, and those the player owns and wears.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/SkinMessages.h"
#include "Game/player/data/SkinTables.h"

class Vey_RoleSkinData : public Singleton<Vey_RoleSkinData>, private MessageListener {
public:
    Vey_RoleSkinData();

    void cs_skin_info();
    void cs_skin_compose(int32_t skinID);
    void cs_skin_activate(int32_t skinID, int8_t stageID);
    void cs_skin_equip(int32_t skinID);
    void cs_skin_equip_down();

    const SkinTables& tables() const { return tables_; }
    const Vey_RoleSkinTemplete* getRoleSkinTempletBySkinID(int32_t skinID) const;
    /// The skin's twin: another head under the same name, for the same sex.
    const Vey_RoleSkinTemplete* getRoleSkinWuShuangTempletBySkinID(int32_t skinID) const;
    const Vey_RoleSkinComposeTemplete* getRoleSkinComposeTempletBySkinID(int32_t skinID) const;
    const Vey_RoleSkinActivateTemplete* getRoleSkinActivateBySkinID(int32_t skinID) const;
    const Vey_RoleSkinActivateStage* getActivateStageBy(int32_t skinID, int stageID) const;
    /// What each stage unlocks.
    std::vector<std::string> getActivateDesBySkinID(int32_t skinID) const;

    /// 0 when none is worn.
    int32_t getCurrentSkinID() const { return currentSkinID_; }
    /// In the server's order, then those composed since.
    const std::vector<Vey_RoleSKinInfo>& getSkinsArray() const { return owned_; }
    /// Those of the latest request.
    int32_t getTempSkinID() const { return asked_.skinID; }
    int8_t getTempStageID() const { return asked_.stageID; }

    const Vey_RoleSKinInfo* getSkinInfoBySkinID(int32_t skinID) const;
    bool isComposeSkin(int32_t skinID) const { return getSkinInfoBySkinID(skinID) != nullptr; }
    bool isWearSkin(int32_t skinID) const { return skinID != 0 && skinID == currentSkinID_; }
    bool isActivated(int32_t skinID, int stageID) const;
    /// Only the next stage can be.
    bool canActivated(int32_t skinID, int stageID) const;
    /// False when the skin is not owned.
    bool setSkinActivateStageID(const Vey_RoleSKinInfo& skin);

private:
    void sc_skin_info(const SkinInfoReply& reply);
    void sc_skin_compose(const SkinComposeResult& reply);
    void sc_skin_activate(const SkinActivateResult& reply);
    void sc_skin_equip(const SkinEquipResult& reply);
    void sc_skin_equip_down(const SkinEquipDownResult& reply);

    const SkinTables tables_ = SkinTables::load();
    std::vector<Vey_RoleSKinInfo> owned_;
    int32_t currentSkinID_ = 0;
    Vey_RoleSKinInfo asked_;
};
