// The enchant window: a worn piece among the eight types, what it adds now and afterwards, and the price.
#pragma once

#include "Game/growth/data/EnchantPreview.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/view/Vey_NodeEnchantIcon.h"
#include "Game/items/view/rows/RowHosts.h"

class Vey_EnchantMain : public Zan_LayerWindow, public EnchantIconListener, public EnchantItemTaker {
public:
    Vey_EnchantMain();

    void setSelectEnchantItemUid(uint64_t uid) override { itemUid_ = uid; }
    /// The type of the monster that wears the piece, which is the one that the window proposes.
    void setCurrentSpriteEnchant(uint8_t type) { wearerType_ = type; }
    void setIsClickEnchantIcon(bool clicked) override { keepsType_ = clicked; }

    void onEnter() override;
    void onExit() override;

private:
    static constexpr size_t typeCount = 8;

    void bind(LayoutBinder& layout) override;
    /// Null when none is chosen, or it is gone.
    const ItemData* currentItem() const;
    void onResetWnd() override;
    void onStoresChanged() override;
    void showChosenType();
    void updateDescription(const EnchantPreview& preview);
    void showCosts(const EnchantPreview& preview);

    void onPutClick();
    void onStartEnchantClick();
    void sc_item_enchant(const ItemEnchantResult& reply);

    std::array<Member<Node>, typeCount> typeNodes_;
    std::array<Member<Node>, EnchantPreview::maxCosts> needNodes_;
    Member<Node> putNode_, emptyTip_, currentNode_, firstNode_, enchantedNode_, changeNode_, costsNode_,
        animation_;
    Member<Label> name_, typeName_, firstBonus_, before_, after_, nextLevelTip_, changedBonus_;
    uint64_t itemUid_ = 0;
    uint8_t chosenType_ = 1;
    uint8_t wearerType_ = 0;
    /// Whether the next redraw follows a tap on a type or an enchant, and so proposes no other type.
    bool keepsType_ = false;
};
