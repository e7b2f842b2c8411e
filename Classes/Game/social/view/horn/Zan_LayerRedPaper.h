// The road of a red paper, one window in four modes: the red-paper item that starts it, the form that sends
// it with a horn, a form that nothing opens, and who got how much once the player has tried to unpack one.
#pragma once

#include "Game/social/data/HornMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

enum class RedPaperMode : uint8_t { itemView = 0, sendForm = 1, getForm = 2, receivers = 3 };

class Zan_LayerRedPaper : public Zan_LayerWindow {
public:
    /// Red papers of more bytes are refused.
    static constexpr size_t tooLongText = 61;

    /// `paper` and `amount`, the player's share, are for the receivers only.
    Zan_LayerRedPaper(RedPaperMode mode, HornKind kind, Zan_RedPaperData paper = {}, uint32_t amount = 0);

    RedPaperMode getMode() const { return mode_; }

private:
    void bind(LayoutBinder& layout) override;
    uint16_t paperItem() const;
    void showItem();
    void showReceivers();
    void onRedPaperClicked();
    void onSendClicked();

    RedPaperMode mode_;
    HornKind kind_;
    Zan_RedPaperData paper_;
    uint32_t amount_;
    uint16_t bigPaperItem = 0, littlePaperItem = 0;
    Size cellSize_;
    RowList receivers_;

    Member<Label> text_, serverID_, roleName_, amountLabel_, name_, num_, desc_, haveGot_;
    Member<Sprite> roleIcon_, itemIcon_;
    Member<Node> table_, tips_, amountNode_, bigPaper_, smallPaper_;
    Member<EditBox> edit_;
};

/// One receiver of a red paper: his server, his name and his share.
class Zan_NodeRedPaperPlayerUnit : public Zan_LayerWindow {
public:
    explicit Zan_NodeRedPaperPlayerUnit(const PaperInfo& receiver = {});

    Size getNodeSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> size_;
    Member<Label> roleName_, serverID_, amount_;
};
