// The chat button on a raid's map, with a mark while lines wait unread. Once the war is over it opens
// nothing. The Dragon raid's button also serves the Twins raid; the Karos raid's also the Galactica raid.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class RaidChatButton : public Zan_LayerWindow {
public:
    void onChatClick();
    bool getIsEnd() const { return ended_; }
    void setIsEnd(bool ended) { ended_ = ended; }

protected:
    explicit RaidChatButton(RaidKind kind);

    /// The chat window, which the button then puts in place of the map.
    virtual Ref<Zan_LayerWindow> createChat() = 0;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    RaidKind kind_;
    bool ended_ = false;
    Member<Node> mark_;
};

class Vey_LayerDragonChatBtn : public RaidChatButton {
public:
    static constexpr int dragonMode = 704, twinsMode = 709;

    explicit Vey_LayerDragonChatBtn(int mode);

private:
    Ref<Zan_LayerWindow> createChat() override;

    int mode_;
};

class Vey_NodeKarosChatBtn : public RaidChatButton {
public:
    static constexpr int karosMap = 1, karosRobWindow = 2, galacticaMap = 4;

    explicit Vey_NodeKarosChatBtn(int kind);

private:
    Ref<Zan_LayerWindow> createChat() override;

    int kind_;
};

/// The button of the raid's map.
Ref<Zan_LayerWindow> createRaidChatButton(RaidKind kind);
