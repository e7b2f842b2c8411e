/*
 * Runs the window that pages through the union's technologies by type. Choosing a page or
 * receiving a level-up marks the window dirty, and the redraw builds a new row for each technology
 * of the current page. It also turns the replies to donations into messages, using the coin rate
 * that the donation pop-up stored when it sent its request.
 */
#include "Game/union/view/technology/Zan_LayerMainUnionTechnology.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/Zan_Message.h"
#include "Game/union/data/UnionMessages.h"
#include "Game/union/data/Zan_UniontechnologyDataManager.h"
#include "Game/union/view/technology/Zan_NodeUnionTechnologyUnit.h"
#include "engine/controls/MenuItem.h"

namespace {

/// A donation refused for want of the material has a text of its own; the texts of the other refusals, 3 to
/// 10, are numbered from this.
constexpr int numberedRefusals = 50000039;

}  // namespace

Zan_LayerMainUnionTechnology::Zan_LayerMainUnionTechnology() {
    loadLayout("ccbfiles/gui_union_technology.ccbi");
    // The view takes its size from a holder that the layout binds, so the layout has to be loaded
    // first.
    view_ = make<ScrollView>(viewHolder_->getContentSize(), engine::ScrollDirection::vertical);
    viewHolder_->addChild(view_);
    listen(&Zan_LayerMainUnionTechnology::onDonated);
    listen(&Zan_LayerMainUnionTechnology::onLevelUp);
    // The union's news and a technology's level come whenever they happen, as no one's answer: the box on
    // show waits for its own.
    redrawOn({FamilyUpdate::id});
}

void Zan_LayerMainUnionTechnology::bind(LayoutBinder& layout) {
    layout.member("m_pNodeView", viewHolder_);
    layout.member("m_pAttackImage", pageButtons_[0]);
    layout.member("m_pDefenseImage", pageButtons_[1]);
    layout.member("m_pSpeedImage", pageButtons_[2]);
    layout.member("m_pOutputImage", pageButtons_[3]);
    layout.button("onMemberClicked", [this] { selectPage(attack); });
    layout.button("onDefenseClicked", [this] { selectPage(defence); });
    layout.button("onSpeedClicked", [this] { selectPage(speed); });
    layout.button("onOutputClicked", [this] { selectPage(output); });
    layout.button("onClosedClicked", [this] { popLayer(Reset::yes); });
}

void Zan_LayerMainUnionTechnology::selectPage(int page) {
    if (page == page_) return;
    page_ = page;
    dirty();
}

void Zan_LayerMainUnionTechnology::onResetWnd() {
    // Pages count from 1 and buttons from 0: page 2 belongs to pageButtons_[1]. The current page's
    // button is disabled.
    for (int page = attack; page <= output; ++page) pageButtons_[page - 1]->setEnabled(page != page_);
    std::vector<Ref<Node>> rows;
    for (const p_familyTekDtl& technology :
         Zan_UniontechnologyDataManager::getInstance()->getArrayByType(page_))
        rows.push_back(make<Zan_NodeUnionTechnologyUnit>(technology.tekID));
    rows_.show(*view_, std::move(rows));
}

void Zan_LayerMainUnionTechnology::onDonated(const FamilyTekDonateResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == FamilyTekDonateResult::donated) {
        // The reply carries the donated amount but the coins are worked out here: at a stored rate
        // of 0.25, an amount of 200 gives 50. The cast below drops any fraction.
        const float coins =
            reply.donation.amount * Zan_UniontechnologyDataManager::getInstance()->getUnionMoney();
        Zan_Message::showMessage(format(getText("50000041"), static_cast<int>(coins)));
    } else if (reply.result == 2) {
        Zan_Message::showMessage(getText("50000038"));
    } else if (reply.result >= 3 && reply.result <= 10) {
        // Result 3 gives text 50000042 and result 10 gives 50000049.
        Zan_Message::showMessage(getText(std::to_string(numberedRefusals + reply.result)));
    }
}

void Zan_LayerMainUnionTechnology::onLevelUp(const FamilyTekLevelUp& push) {
    if (push.result != 1) return;
    // The cell that opens the pop-up gives it this tag. With no pop-up open the cast yields null
    // and just the redraw follows.
    if (auto* popup = dynamic_cast<Zan_LayerWindow*>(getChildByTag(donationTag))) popup->popLayer(Reset::no);
    dirty();
}
