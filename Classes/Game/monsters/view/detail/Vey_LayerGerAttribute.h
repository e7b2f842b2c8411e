// The pop-up of a monster's sixteen attributes, and of what equipment and partners add to attack and HP.
#pragma once

#include "Game/monsters/data/GerDetailRules.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct GerDetailReply;

/// It is filled once, and pushed on top of its opener.
class Vey_LayerGerAttribute : public Zan_LayerWindow {
public:
    /// Only an owned monster has a uid, and only one in the line-up has bonuses.
    Vey_LayerGerAttribute(const std::vector<Zan_DestinyAttribute>& attributes, uint64_t hp, uint32_t attack,
                          uint64_t uid = 0);

private:
    void bind(LayoutBinder& layout) override;
    void showBonuses(uint64_t uid);

    std::array<Member<Label>, gerAttributeCount> values_;
    Member<Label> rankAttack_, rankHp_, partnerAttack_, partnerHp_;
};

/// A window's member that opens the pop-up of an owned monster on it, and first fetches the attributes that
/// the monster lacks.
class GerAttributeOpener : private MessageListener {
public:
    /// With the toast for a reply about a monster that is gone.
    GerAttributeOpener(Zan_LayerWindow& window, std::string goneText)
        : window_(window), goneText_(std::move(goneText)) {}

    void open(uint64_t uid);

private:
    void cs_ger_detail(uint64_t uid);
    void sc_ger_detail(const GerDetailReply& reply);

    Zan_LayerWindow& window_;
    std::string goneText_;
};
