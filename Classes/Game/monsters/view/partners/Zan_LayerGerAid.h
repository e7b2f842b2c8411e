// The eight partner slots around one monster of the line-up, with what the partners add to it.
#pragma once

#include "Game/monsters/data/LineUpPlaces.h"
#include "Game/monsters/view/HeadStrip.h"
#include "Game/ui/view/Pager.h"

class Zan_LayerGerAid : public Zan_LayerWindow {
public:
    /// Opens on that monster, or on the first if it is not in the line-up.
    explicit Zan_LayerGerAid(uint64_t uid);

    void moveToIndex(int page) { pager_.turnTo(page); }

    void onEnter() override;

private:
    struct Slot {
        Member<Node> open, locked, iconHolder, invitation, background;
        Member<Label> lockLevel, name;

        void show(const LieutenantData& place, const GerData* selected);
    };
    /// Attack and HP, as values or as bonuses.
    struct Figures {
        std::array<Member<Label>, 2> labels;
        std::array<std::string, 2> texts;
        Color color;

        bool differFromLabels() const;
        void stopBlinking();
        void blink(int green, int blue);
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void resetTeamShow();
    void onResetMain();
    void showFigures(const GerData* monster);
    void setAttackHPString();
    /// Null for an empty line-up.
    const GerData* selectedMonster() const;
    void goChage(int slot);

    LineUpPlaces places_;
    Pager pager_;
    HeadStrip heads_{teamSize};
    std::array<Slot, lieutenantCount> slots_;
    Figures values_, bonuses_;
    Member<Node> cardHolder_;
    std::array<Member<Node>, 4> destinyHolders_;
};
