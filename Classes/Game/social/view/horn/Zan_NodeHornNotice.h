// A horn sliding over the screen: in, a while, and out. A tap leads to the horn window of its kind.
#pragma once

#include "Game/social/data/HornMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeHornNotice : public Zan_LayerWindow {
public:
    explicit Zan_NodeHornNotice(Zan_HornData horn);

    Size getNodeSize() const { return size_->getContentSize(); }
    const Zan_HornData& getHorn() const { return horn_; }

    void onPlayOver();

private:
    void bind(LayoutBinder& layout) override;
    void onGoToPaperClicked();

    Zan_HornData horn_;
    Member<Node> size_;
    Member<Sprite> face_;
    Member<Label> level_, name_, content_, redPaper_;
};

/// The sender's server: "12区 青石" or "12区 unknown".
std::string hornServerName(uint16_t serverId);
