// The mirror: for diamonds it offers another kind in place of a monster, which the player takes or leaves.
#pragma once

#include "Game/monsters/view/list/GerRowHosts.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "engine/nodes/Particles.h"

struct GerData;
struct GerMirrorCommitResult;
struct GerMirrorConvertResult;
enum class MirrorChoice : int8_t;

class Vey_LayerMirrorMain : public Vey_FunctionMainWnd, public MirrorTaker {
public:
    Vey_LayerMirrorMain();

    /// The monster that the player has picked, or that came of the last replacement.
    uint64_t getGerUID() const { return chosen_; }
    void setGerUID(uint64_t uid) override { chosen_ = uid; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    const GerData* shownMonster() const;
    uint32_t price() const;
    void showDiamonds();
    void showOffer(uint16_t typeId);

    void onAddClick();
    void onGerDetailClick();
    void onTransformClick();
    void decide(MirrorChoice choice);

    void sc_ger_mirror_convert(const GerMirrorConvertResult& reply);
    void onConvertOver();
    void sc_ger_mirror_commit(const GerMirrorCommitResult& reply);

    Member<Label> diamonds_, price_, name_, offerName_;
    Member<Node> emptyFace_, before_, card_, after_, offerCard_, glass_;
    Member<Node> convertPart_, decisionPart_, changeButton_, convertEffect_, replaceEffect_;
    std::array<Member<engine::Particles>, 4> particles_;
    uint64_t chosen_ = 0;
    /// From a decision to the next redraw: the old monster's removal must not cut the animation short.
    bool deciding_ = false;
};
