// A wide banner of the world hub. It sparkles while there is something to do, and has no badge.
#pragma once

#include "Game/player/view/entries/EntryWnd.h"
#include "engine/nodes/Particles.h"

class Vey_NodeBannerEntry : public EntryWnd {
public:
    explicit Vey_NodeBannerEntry(int type);

    /// The room that a list gives each banner.
    static Size getUnitSize();
    bool isShowingActivities() const { return sparkling_; }

protected:
    /// A need level of 0 marks a feature that is only announced.
    bool isClickable() const;
    void onResetWnd() override;
    void showNews() final;

private:
    void bind(LayoutBinder& layout) final;
    void showActivities(bool on);
    void onChapterClicked();

    Member<Node> unit_;
    std::array<Member<engine::Particles>, 2> sparks_;
    Member<Label> description_;
    Member<Node> lock_;
    Member<Label> lockLevel_;
    bool sparkling_ = false;
};
