// Refines a treasure, which gathers experience by eating up to four others.
#pragma once

#include "Game/items/data/ForgeRules.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/view/pickers/ItemPickerLists.h"
#include "engine/nodes/Particles.h"

class Zan_LayerTreasureEnhance : public Zan_LayerWindow, public TreasureTaker {
public:
    explicit Zan_LayerTreasureEnhance(uint64_t treasureUid);

    void resetItemUID(uint64_t uid) override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    const ItemData* treasure() const;
    void showFood();
    void showProgress(const ItemData& treasure);
    /// Without a rank after, the values at the first alone.
    void showAttributeLines(const ItemTemplete& kind, uint8_t rank, std::optional<uint8_t> rankAfter);

    void onUpdateClick();
    void sendRequest();
    void onAutoUpdateClick();
    void openList(Zan_LayerListTreasureEnhance::Selection selection);
    void sc_item_eat_rank(const ItemEatResult& reply);
    void changeRank();

    uint64_t uid_;
    /// The list of treasures edits it in place.
    Zan_LayerListTreasureEnhance::Selection food_ = std::make_shared<std::vector<uint64_t>>();
    /// Lags behind the treasure's while the bar climbs.
    uint8_t shownRank_ = 0;
    bool climbing_ = false;

    Member<Node> card_;
    Member<Label> name_, exp_, gain_, need_, rank_;
    Member<ProgressTimer> bar_;
    Member<engine::Particles> sparks_, rankSparks_;
    std::array<Member<Node>, treasureFoodSlots> foodIcons_, lights_;
    std::array<Member<Label>, 4> attributeLines_;
};
