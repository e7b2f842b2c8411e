// The gift money's page of the all-events screen: the event's name over its scrolling column of rounds.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_ActivityLayerList;

/// The scrolling part of the page. Without rounds it stays empty.
class Zan_GiftMoneyActivityLayer : public Layer {
public:
    static constexpr int scrollerTag = 10;

    explicit Zan_GiftMoneyActivityLayer(Size size);

    /// Null without rounds.
    ScrollView* getScrollor() const;
    void reset();

private:
    Ref<Zan_ActivityLayerList> list_;
};

class Zan_MainLayerGiftMoney : public Zan_LayerWindow {
public:
    Zan_MainLayerGiftMoney();

    /// For the all-events screen, which shares its touches with it. Null without rounds.
    ScrollView* getScrollow() const;

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> name_;
    Member<Node> scroller_;
    Member<Sprite> mark_;
};
