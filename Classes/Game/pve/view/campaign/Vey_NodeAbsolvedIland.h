// One chapter on the island map.
#pragma once

#include "Game/pve/data/Vey_ChapterInterface.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeAbsolvedIland : public Zan_LayerWindow {
public:
    static constexpr int variantCount = 5;

    /// The variants count from 1.
    explicit Vey_NodeAbsolvedIland(int variant);

    /// Once. Without a chapter only the sea shows.
    void setObject(const Vey_ChapterData* chapter, int type);
    Size getSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;
    void showStars();
    void activate();
    void onNodeClick();

    Member<Node> size_;
    Member<Node> island_;
    Member<Label> number_;
    Member<Label> name_;
    Member<Label> stars_;
    Member<Node> rewardMark_;
    Member<Node> passedMark_;
    Member<Node> content_;
    Member<Node> effectHolder_;
    Member<Node> anchor_;
    Weak<Vey_ChapterInterface> chapter_;
};
