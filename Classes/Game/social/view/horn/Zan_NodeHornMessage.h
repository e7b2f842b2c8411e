// A horn in the history: the sender and what he said in a bubble, or the red paper he put in with the
// button that unpacks it.
#pragma once

#include <optional>

#include "Game/social/data/HornMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeHornMessage : public Zan_LayerWindow {
public:
    /// Without a horn, an empty row for measuring.
    explicit Zan_NodeHornMessage(std::optional<Zan_HornData> horn = {});

    Size getNodeSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;
    void showHorn(const Zan_HornData& horn);
    void showPaperOpened();
    void onGetPaper();
    void onClickRole();

    std::optional<Zan_HornData> horn_;
    Member<Node> size_, paperNode_;
    Member<Sprite> face_;
    Member<Label> title_, name_, content_, level_, paperText_;
    Member<NinePatch> bubble_;
    Member<Button> paperButton_;
};
