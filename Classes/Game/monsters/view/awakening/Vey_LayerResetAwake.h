// Recasts one awakened slot: the server rolls a skill, and the player takes it or rolls again.
#pragma once

#include "Game/monsters/view/growth/GerGrowthWindow.h"

class Vey_LayerResetAwake : public GerGrowthWindow {
public:
    Vey_LayerResetAwake(uint64_t uid, uint8_t slot);

private:
    struct SkillPanel {
        Member<Node> icon;
        Member<Label> name, description;

        void clear();
        /// Skill 0 is the empty icon.
        void show(uint32_t skillId, int index);
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showCosts(const GerData& monster);
    void setButtonsEnabled(bool enabled);
    uint32_t pendingSkill() const;

    void commit();
    void OnOKClick();
    void OnCancelClick();
    void celebrate(uint8_t result, Node& effect, std::string_view timeline);

    SkillPanel current_, pending_;
    Member<Node> card_, costArea_, rollPart_, decisionPart_, rollEffect_, takeEffect_;
    Member<MenuItem> roll_, take_, rollAgain_;
    std::array<Member<Node>, 3> costs_;
    uint8_t slot_;
};
