// Levels all six pieces of a monster or of the trainer, each as far as it goes, and keeps a log of it.
#pragma once

#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerAllItemEnhance : public Zan_LayerWindow {
public:
    /// 0 stands for the trainer.
    explicit Vey_LayerAllItemEnhance(uint64_t monsterUid);

    void onEnter() override;
    void onExit() override;

private:
    static constexpr size_t slotCount = 6;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    bool isTrainers() const { return monsterUid_ == 0; }
    const ItemData* pieceAt(size_t slot) const;
    void onEnhanceClick();
    void sendNextRequest(size_t from);
    void sc_item_max_reinforce(const ItemMaxReinforceResult& reply);
    void logSuccess(const ItemData& piece);
    void flashSlot(size_t slot);
    void showLog();

    uint64_t monsterUid_;
    std::array<Member<Node>, slotCount> slots_;
    Member<Node> logHolder_, effectHolder_, trainerMark_, monsterMark_, hint_;
    Member<Menu> menu_;
    Ref<Timelines> effect_;
    RowList logList_;
    std::vector<std::string> log_;
    /// The slot that is being worked on, or the next one while the run pauses between pieces; none between
    /// runs.
    std::optional<size_t> slot_;
    PendingRequest awaitsReply_;
    uint16_t startLevel_ = 0;
};
