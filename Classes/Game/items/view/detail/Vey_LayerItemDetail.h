// The pop-up that tells what an item is: an owned piece as it is now, or a kind at level 1.
#pragma once

#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct ItemData;
struct ItemTemplete;

/// It is drawn when it is given its item, and does not follow later changes.
class Vey_LayerItemDetail : public Zan_LayerWindow {
public:
    static Ref<Vey_LayerItemDetail> create(uint64_t uid);
    static Ref<Vey_LayerItemDetail> createByType(uint16_t typeId);

    // These answer whether a window opened.

    static bool showOnScene(const Ref<Vey_LayerItemDetail>& window);
    static bool showItemDetailByTID(uint16_t typeId) { return showOnScene(createByType(typeId)); }
    /// Shows the owned item's kind.
    static bool showItemDetailByUID(uint64_t uid);

    Vey_LayerItemDetail();

    void setItemUID(uint64_t uid) { setItem(uid, 0); }
    void setItemTID(uint16_t typeId) { setItem(0, typeId); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void setItem(uint64_t uid, uint16_t typeId);
    void resetByTID(uint16_t typeId, const ItemData* item);
    void showEnchantment(const ItemData& item);
    void showRankBonus(const ItemTemplete& kind, uint8_t rank);
    void showSuit(const ItemTemplete& kind);
    void makeRoomBelow(float height);

    Member<Node> base_, properties_, back_;
    Member<Label> name_, level_, description_;
    Member<Sprite> picture_, frame_;
    std::array<Member<Label>, 2> baseLines_, furtherLines_;
    Member<Node> bonus_, noBonus_;
    Member<Label> attackBonus_, hpBonus_;
    Member<Node> enchantment_, enchantIcon_;
    Member<Label> enchantText_;
    StarRow stars_;
    Weak<Node> suitView_;
    uint64_t uid_ = 0;
    uint16_t typeId_ = 0;
};

/// The name under which most of the game asks for it.
using Zan_LayerItemDetail = Vey_LayerItemDetail;
