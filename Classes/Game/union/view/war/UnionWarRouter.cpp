// The war's replies lead from one of its windows to the next: the war window, the map of the battle, the
// result. They are heard by the union's frame, which outlives the window that asked, so that a reply that
// comes at once, while that window closes, is not lost.
#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/Zan_Message.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/unionWindows.h"
#include "Game/union/view/war/Zan_LayerUnionWar.h"
#include "Game/union/view/war/Zan_LayerUnionWarMain.h"

namespace {

/// Apart from every tag that the frame gives its children.
constexpr int routerTag = -0x4d00'0001;

Zan_UnionWarDataManager& war() {
    return *Zan_UnionWarDataManager::getInstance();
}

class UnionWarRouter : public Node, private MessageListener {
public:
    UnionWarRouter() {
        listen(&UnionWarRouter::sc_family_fight_info);
        listen(&UnionWarRouter::sc_family_fighter_info);
        listen(&UnionWarRouter::sc_family_fight_result);
    }

private:
    Zan_LayerUnionCommand* command() const { return findAncestor<Zan_LayerUnionCommand>(); }

    void show(Ref<Zan_LayerWindow> window, bool fullScreen = false) {
        Zan_LayerUnionCommand* frame = command();
        if (!frame) return;
        frame->goLayerType(Zan_LayerUnionCommand::unionMain, std::move(window));
        if (fullScreen) frame->hideCommand();
    }

    void sc_family_fight_info(const FamilyFightInfoReply& reply) {
        if (!reply.succeeded()) return;
        // Whatever the phase, the wait ends here; a further request waits anew.
        Zan_Message::removeALLMessage();
        const bool signed_ = war().getInfo().isSign;
        switch (war().phase()) {
            case UnionWarPhase::beforeSignUp: return;
            case UnionWarPhase::signUp:
            case UnionWarPhase::matching: return show(make<Zan_LayerUnionWar>(false));
            case UnionWarPhase::battle:
                if (!signed_) return show(make<Zan_LayerUnionWar>(true));
                Zan_Message::showWait();
                return war().cs_family_fighter_info();
            case UnionWarPhase::result:
                if (!signed_) return show(make<Zan_LayerUnionWar>(true));
                Zan_Message::showWait();
                return war().cs_family_fight_result();
            case UnionWarPhase::closed: return Zan_Message::showMessage(getText("20000142"));
        }
    }

    void sc_family_fight_result(const FamilyFightResultReply& reply) {
        if (!reply.succeeded()) return;
        Zan_Message::showWait();
        war().cs_family_fighter_info();
    }

    void sc_family_fighter_info(const FamilyFighterInfoReply& reply) {
        if (reply.result == 5) {
            // Signed up, but without an opponent.
            Zan_Message::removeALLMessage();
            return show(make<Zan_LayerUnionWar>(true));
        }
        if (!reply.succeeded()) return;
        Zan_Message::removeALLMessage();
        if (serverTime() < war().getInfo().calendar.battleTime)
            return show(make<Zan_LayerUnionWarMain>(), true);
        show(make<Zan_LayerUnionWar>(false));
    }
};

}  // namespace

void openUnionWar(Node& entrance) {
    auto* frame = entrance.findAncestor<Zan_LayerUnionCommand>();
    if (!frame) return;
    if (!frame->getChildByTag(routerTag)) frame->addChild(make<UnionWarRouter>(), {}, routerTag);
    Zan_Message::showWait(20);
    war().cs_family_fight_info();
    war().cs_familyfight_get_fighter();
}
