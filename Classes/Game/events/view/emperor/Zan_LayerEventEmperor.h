// The emperor event: the king race's winner in his robes, his team on show one monster after another, and
// five days of bowing to him, a box for each. A monster tapped opens his whole line-up at that monster.
#pragma once

#include <array>
#include "Common/audio/Vey_RoleSoundSystem.h"

#include "Game/monsters/data/GerData.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct EmperorRewardResult;

class Zan_LayerEventEmperor : public Zan_LayerWindow, public Voiced<Voice::emperor> {
public:
    /// A page of the all-events screen, or a screen of its own with a close button.
    enum class Frame { page, window };

    static Ref<Zan_LayerEventEmperor> create(Frame frame = Frame::page) {
        return make<Zan_LayerEventEmperor>(frame);
    }
    explicit Zan_LayerEventEmperor(Frame frame);

    // No button of the layout offers these two.

    /// Signs in, as the bow does, but with or without an emperor.
    void onGetRewardClick();
    /// Asks for the box of the five days.
    void clickActive();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showShowcase();
    void showBoxes();
    /// Nothing for a monster without a template.
    void resetGerDtl(const GerData& monster);
    void onGerAnimationOver();

    void onRuleClick();
    void onBegClick();
    void onGerClicked();
    void onGoPerfectRaceClicked();
    void onToGetReward();
    void onEmperorInfo();
    /// Has the showcase redrawn once the team of that trainer has come.
    void fetchTeam(uint32_t king);
    void onSignedIn(const EmperorRewardResult& reply);
    void onBoxOpened(const EmperorRewardResult& reply);
    /// The all-events screen when this is its page: pop-ups cover the whole screen.
    Zan_LayerWindow& host();

    std::vector<GerData> monsters_;
    size_t shown_ = 0;
    Zan_MessageDetails gains_;
    Ref<Timelines> showcase_;

    std::array<Member<MenuItem>, 5> boxes_;
    Member<Label> roleName_, gerName_, gerLevel_, gerAttack_, gerHp_, gerFight_;
    Member<Sprite> gerSprite_;
    Member<Node> kingName_, kingFile_, noKing_, gerNode_, kingNode_, spriteKing_, menuGer_, page_;
};
