// The rank-up into the next form, out of rank 9 or 19, which costs items instead of a card.
#pragma once

#include "Game/monsters/view/growth/RankUpWindow.h"

struct GerTemplete;

class Zan_LayerGerEnhanceSpecial : public RankUpWindow {
public:
    /// Null when there is no such monster.
    static Ref<Zan_LayerGerEnhanceSpecial> create(uint64_t uid);
    explicit Zan_LayerGerEnhanceSpecial(const GerData& target);

    void onEnter() override;

private:
    static constexpr size_t costRows = 4;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onRankedUp() override;
    void onTimelineEnded();

    void showEmpty();
    void showForms(const GerTemplete& kind);
    void showCosts(const GerTemplete& kind, int rank);
    void hideCosts();

    void commit();
    void onDetailClick(int row);

    Member<Node> nextCard_, effect_;
    Member<Label> name_, nextName_, level_, attack_, life_;
    Member<ProgressTimer> bar_;
    std::array<Member<Node>, costRows> costs_, costIcons_, covers_;
    std::array<Member<Label>, costRows> costTexts_;
    std::array<uint16_t, costRows> costItems_{};
    /// As they are on show: the new form takes over only once its timeline has ended.
    int form_;
    int nextForm_;
    /// The shield while the rank-up plays.
    Weak<Node> shield_;
};
