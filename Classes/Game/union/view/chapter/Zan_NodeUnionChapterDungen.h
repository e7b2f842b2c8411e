// One chapter on the union's chapter strip, in one of five looks: locked, open to be chosen, or under way
// with its enter button.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionChapterMessages.h"

class Zan_NodeUnionChapterDungen : public Zan_LayerWindow {
public:
    explicit Zan_NodeUnionChapterDungen(int style);

    void setObject(const family_instance_open_state& chapter, int number);
    /// The choose button's look.
    void setMenuSelect(bool chosen);
    bool isMenuSelected() const;
    Size getNodeSize() const { return size_->getContentSize(); }
    uint32_t getChapterID() const { return chapter_.chapterID; }
    int getStyle() const { return style_; }
    void onChooseClick();
    void onDungeonClick();

private:
    void bind(LayoutBinder& layout) override;
    void onBosses(const FamilyfightInstanceBossInfoReply& reply);

    int style_;
    family_instance_open_state chapter_;
    Member<Node> tip_, size_, content_, choose_, fighting_;
    Member<Label> number_, name_;
    Member<Button> enter_;
    Member<MenuItem> chooseButton_;
};
