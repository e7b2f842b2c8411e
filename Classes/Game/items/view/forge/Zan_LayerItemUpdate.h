// Levels a piece of equipment, and shows the gains step by step. The other pieces of its monster are a
// swipe away.
#pragma once

#include "Game/items/data/ItemData.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/ui/view/Pager.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/nodes/Particles.h"

class Zan_LayerItemUpdate : public Zan_LayerWindow {
public:
    explicit Zan_LayerItemUpdate(uint64_t itemUid) : uid_(itemUid) {}

    uint64_t getItemUID() const { return uid_; }
    void onEnter() override;

protected:
    void init() override;
    void bind(LayoutBinder& layout) override;
    virtual void showName(const ItemData& piece);
    /// Also enables the buttons, if they may be tapped at that price.
    virtual void showCost(uint32_t cost, bool affordable);
    virtual void levelUp(bool asFarAsPossible);

    Member<Label> name_, cost_;

private:
    static constexpr size_t biggestBadge = 5;

    void onResetWnd() override;
    void showAttributeLines(const ItemData& piece, const ItemTemplete& kind, int level);
    void showItem(int page);
    void playGains();
    void startStep();
    void playStep();
    void showBadge(size_t gain);

    Member<Label> level_;
    Member<Node> stripHolder_, leftArrow_, rightArrow_;
    Member<engine::Particles> sparks_;
    std::array<Member<Button>, 2> buttons_;
    std::array<Member<Node>, biggestBadge> badges_;
    std::array<Member<Sprite>, 2> attributeIcons_;
    std::array<Member<Label>, 2> attributeTexts_;
    Pager strip_;
    std::vector<uint64_t> pieces_;
    uint64_t uid_;
    /// The gains that are still to be shown, the next first.
    std::deque<uint16_t> gains_;
    bool animating_ = false;
};

/// The same for the trainer's equipment, which is paid in badges.
class Vey_LayerRoleItemUpdate : public Zan_LayerItemUpdate {
public:
    explicit Vey_LayerRoleItemUpdate(uint64_t itemUid) : Zan_LayerItemUpdate(itemUid) {}

private:
    void init() override;
    void bind(LayoutBinder& layout) override;
    void showName(const ItemData& piece) override;
    void showCost(uint32_t cost, bool affordable) override;
    void levelUp(bool asFarAsPossible) override;

    Member<Label> title_, currency_;
    Member<Sprite> currencyIcon_, currencyFrame_;
    bool enough_ = true;
};
