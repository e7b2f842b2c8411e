// The reduced icon of an owned monster in the level-up window: face, tinted frame and level.
#pragma once

#include "Game/ui/view/IconBadge.h"
#include "Game/ui/view/Widget.h"

struct GerData;
struct GerTemplete;

/// 104x104, and its position is its middle.
class Zan_NodeGer1 : public Widget {
public:
    /// Null when the monster or its template is missing.
    static Ref<Zan_NodeGer1> create(uint64_t uid);

    Zan_NodeGer1(const GerData& monster, const GerTemplete& kind);

    void setLevel(bool visible) { level_.setVisible(visible); }
    bool getIsClick() const { return isClick_; }
    void setIsClick(bool opensDetail) { isClick_ = opensDetail; }
    uint64_t getData() const { return uid_; }

    void onIconClick();

private:
    void bind(LayoutBinder& layout) override;

    Member<Sprite> face_;
    Member<Sprite> frame_;
    IconBadge level_;
    uint64_t uid_;
    bool isClick_ = false;
};
