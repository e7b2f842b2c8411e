// The small icons that show one reward. The position of each is its middle.
#pragma once

#include "Game/items/view/Vey_NodeItemBook.h"
#include "Game/player/data/Vey_GerView.h"
#include "Game/ui/view/Widget.h"

/// 124x140: an item with its name under it and its count in a corner.
class Vey_NodeRewardItem : public Vey_NodeItemBook {
public:
    Vey_NodeRewardItem(uint16_t typeId, uint32_t count);

    void setClickShowDetail(bool opensDetail) {
        opensDetail_ = opensDetail;
        listenForTaps(opensDetail);
    }
    Size getSize() const { return getContentSize(); }

protected:
    explicit Vey_NodeRewardItem(uint16_t typeId) : typeId_(typeId) {}

    void onIconClick() override;

    uint16_t typeId_;
    bool opensDetail_ = false;
};

/// The same for a monster.
class Vey_NodeRewardGer : public Vey_NodeRewardItem {
public:
    Vey_NodeRewardGer(uint16_t typeId, uint32_t count);

private:
    void onIconClick() override;
};

/// 124x140: a monster named "Lv.5 name+2".
class Vey_NodeGerView : public Vey_NodeItemBook {
public:
    explicit Vey_NodeGerView(const Vey_GerView& monster);

    void setData(const Vey_GerView& monster);
};

/// 104x104: an item's picture in its frame.
class Vey_NodeItemIcon : public Widget {
public:
    explicit Vey_NodeItemIcon(uint16_t typeId);

    void setData(uint16_t typeId, int rank);

private:
    void bind(LayoutBinder& layout) override;

    Member<Sprite> picture_;
    Member<Sprite> frame_;
};

/// An empty frame that stands for some goods of a shop.
class Zan_GoodsIcon : public Widget {
public:
    explicit Zan_GoodsIcon(uint16_t goodsId) : goodsId_(goodsId) {
        loadLayout("ccbfiles/obj_item_icon.ccbi");
    }

    uint16_t getGoodsID() const { return goodsId_; }
    void setGoodsID(uint16_t goodsId) { goodsId_ = goodsId; }

private:
    uint16_t goodsId_;
};
