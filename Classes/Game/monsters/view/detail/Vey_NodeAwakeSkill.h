// The icon of an awakening skill, or of an empty slot. Of the icons that can be tapped, one at a time is
// marked.
#pragma once

#include "Game/ui/view/Widget.h"

/// 104x104, and its position is its middle.
class Vey_NodeAwakeSkill : public Widget {
public:
    /// Announces the index of the icon that was selected.
    static constexpr std::string_view selectionChanged = "AWAKESKILL_CHANGE_SELECT";

    /// An unknown skill, such as 0, gives the empty icon.
    explicit Vey_NodeAwakeSkill(uint32_t skillId, int index = 0, bool canClick = false);

    void setSelected(bool selected);
    /// The empty icon says that its slot is not awakened; where it stands for something else, it says
    /// nothing.
    void hideNoneText();

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onSelectClick();
    void observeWhileMarked();

    Member<Node> mark_, skill_, none_, noneText_;
    Member<Sprite> icon_, frame_;
    int index_;
    bool canClick_;
};
