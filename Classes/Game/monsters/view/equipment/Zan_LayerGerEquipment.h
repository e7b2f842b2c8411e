// The player's line-up a place at a time, the trainer first: what each wears, and the ways to improve it.
#pragma once

#include <bitset>

#include "Game/items/data/ItemMessages.h"
#include "Game/items/view/rows/RowHosts.h"
#include "Game/monsters/data/LineUpPlaces.h"
#include "Game/monsters/view/HeadStrip.h"
#include "Game/monsters/view/detail/Vey_LayerGerAttribute.h"
#include "Game/monsters/view/equipment/EquipmentSheet.h"
#include "Game/monsters/view/equipment/StonePanel.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Pager.h"

class Zan_LayerGerEquipment : public Zan_LayerWindow, public StoneSlotPage {
public:
    /// Opens on that monster; on the first for 0 and for the trainer's id.
    explicit Zan_LayerGerEquipment(uint64_t uid);

    void moveToIndex(int index) { pager_.turnTo(index); }
    /// The monster on show, `trainerGerID` for the trainer, or 0 when there is neither.
    uint64_t getCurrentUid() const;
    void setStonePos(int slot) override;

    void onEnter() override;

private:
    // Drawing
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;
    void onResetWnd() override;
    void resetTeamShow();
    Ref<Node> makeCard(int index) const;
    void changeSelect();
    void onResetMain();
    void showAwakening(const GerData* monster);
    void showStones(const WornItems& worn);
    void playEntry();
    void setEntryAnimationEndFlag();
    void playEntryCopy();

    bool showsTrainer() const { return pager_.getPage() < trainerCount_; }
    /// The team slot on show, or Zan_TeamData::noIndex.
    int currentSlot() const;
    /// Null on the trainer's place.
    const GerData* currentMonster() const;
    WornItems wornItems() const;
    /// 0 for an empty position.
    uint64_t wornUid(uint8_t position) const;

    // Buttons and replies
    void bindButtons(LayoutBinder& layout);
    void bindMonsterButtons(LayoutBinder& layout);
    void listenToReplies();
    void open(Ref<Zan_LayerWindow> window) { pushLayer(std::move(window), Push::inPlace); }
    void onWeaponClick(int slot);
    void onStoneMenuClick(int slot);
    void onStoneChangeClick();
    void toggleStones();
    void onChangeClick(const GerData& monster);
    void onWakeClick(const GerData& monster);
    void onTalentClick();
    void onParterClick();
    void onPartnersListed();
    void onChangeAllEquip();
    void sc_item_auto_up_equip(const ItemAutoUpEquipResult& reply);

    /// 1, or 0 while the player's record has not come.
    const int trainerCount_;
    LineUpPlaces places_;
    /// The monster that the player set out to change, or 0.
    uint64_t leavingUid_ = 0;
    std::optional<AutoEquipMode> autoEquipKind_;
    /// The slots whose next drawing plays the placing effect.
    std::bitset<StonePanel::slotCount> placedStones_;
    bool stonesOpen_ = false;
    /// Where the layout put the partner button.
    Point partnerPlace_;
    PendingRequest awaitsPartners_;
    bool entryCopyStarted_ = false;

    Pager pager_;
    HeadStrip heads_;
    Ref<Zan_NodeGerAid> trainerHead_;
    EquipmentSheet sheet_{EquipmentSheet::Owner::player};
    StonePanel stones_{{.rune = "点击放入符文", .essenceRune = "点击放入精华符文", .gem = "点击放入能量石"}};
    GerAttributeOpener attributes_;
    Member<Node> cardHolder_, trainerHeadHolder_, equipmentPanel_, stonePanel_, allEnhance_, entryCopy_;
    Member<Node> wakeProgress_, wakeSteps_, wakeComplete_;
    Member<Sprite> wakeCount_;
    Member<MenuItem> cardButton_, runesButton_, gemsButton_;
    std::array<Member<Node>, 9> monsterControls_;
    std::array<Member<Node>, 6> trainerControls_;
};
