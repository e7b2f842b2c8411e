/*
 * Runs the rename dialog for a trainer or a union. A reset shows either the free times or the
 * cards that the rename costs, by the terms the manager holds for this kind. A confirmed name is
 * checked here first, then sent under a wait box, and the reply takes that box away and closes the
 * dialog or tells the failure. While the dialog lives, a flag in the manager says so.
 */
#include "Game/player/view/profile/Zan_LayerChangeName.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/Zan_ChangeNameManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color tooFewColor{231, 27, 14};

Zan_ChangeNameManager& manager() {
    return *Zan_ChangeNameManager::getInstance();
}

}  // namespace

Zan_LayerChangeName::Zan_LayerChangeName(RenameKind kind) : kind_(kind) {
    // The trainer's sheet reads this flag before it opens a dialog, so that a second reply with
    // the terms does not stack another one on top.
    manager().setChangeLayerExist(true);
    loadLayout("ccbfiles/gui_name_change.ccbi");
    listen(&Zan_LayerChangeName::sc_role_chg_name);
}

Zan_LayerChangeName::~Zan_LayerChangeName() {
    // The manager may be gone before the dialog when the game shuts down, and getInstance must not
    // be asked for it then.
    if (Zan_ChangeNameManager::isAlive()) manager().setChangeLayerExist(false);
}

void Zan_LayerChangeName::bind(LayoutBinder& layout) {
    layout.member("m_pFreeRenameNode", freePanel_);
    layout.member("m_pFreeNumChanceTTF", freeTimes_);
    layout.member("m_pPayRenameNode", paidPanel_);
    layout.member("m_pItemSp1", cardIcon_);
    layout.member("m_pChangeNameItem", cardName_);
    layout.member("m_pItemNumTTF", cardsNeeded_);
    layout.member("m_pmyItemNum", cardsOwned_);
    layout.member("m_pUnionName", name_);
    layout.button("onOKClicked", &Zan_LayerChangeName::onOKClicked);
    layout.button("onCancelClicked", [this] { popLayer(Reset::no); });
}

void Zan_LayerChangeName::onResetWnd() {
    const ChangeNameData& terms = manager().getChangeNameData(kind_);
    freePanel_->setVisible(terms.isFree());
    paidPanel_->setVisible(!terms.isFree());
    // A free rename needs no card, so the paid panel, hidden by now, is left unfilled.
    if (terms.isFree()) return freeTimes_->setText(shown::count(terms.freeTimes));

    // If the looks of the card are unknown, the icon stays as the layout has it, while the name
    // and the numbers are still filled in.
    if (const auto card = itemKindLooks(terms.cardID)) {
        NSGameHelper::setSpriteFrame(cardIcon_, card->icon);
        NSGameHelper::replaceGlow(*cardIcon_, Vey_CardPropertyMgr::creatEffectByRank(0));
    }
    cardName_->setText(kind_ == RenameKind::trainer ? "角色改名卡" : "公会改名卡");
    cardsNeeded_->setText(shown::count(terms.cardsNeeded));
    cardsOwned_->setText(shown::count(terms.cardsOwned()));
    if (!terms.hasCards()) cardsOwned_->setColor(tooFewColor);
}

void Zan_LayerChangeName::onOKClicked() {
    // The trimmed text is both what is checked and what is sent, so a name of blanks alone counts
    // as empty.
    const std::string name = NSGameHelper::trim(name_->getText());
    switch (checkNewName(name)) {
        case NameFault::empty: return Zan_Message::showMessage(getText("20000093"));
        case NameFault::tooLong: return Zan_Message::showConfirm({.title = "错误", .text = "您的名字太长了"});
        case NameFault::forbiddenWord: return Zan_Message::showMessage(getText("20000094"));
        case NameFault::unsafeCharacter: return Zan_Message::showMessage(getText("20000095"));
        case NameFault::none: break;
    }
    // The terms are read again at the tap, as they may have changed since the panel was drawn.
    const ChangeNameData& terms = manager().getChangeNameData(kind_);
    // Running short of cards is told at once, in the words that the server's own refusal would
    // have, and no request goes out.
    if (!terms.isFree() && !terms.hasCards())
        return Zan_Message::showResult(roleChgNameFailures, RoleChgNameResult::tooFewCards);
    // The wait box is raised only after all the checks have passed, because it is the reply that
    // removes it.
    Zan_Message::showWait();
    manager().cs_role_chg_name(kind_, name);
}

void Zan_LayerChangeName::sc_role_chg_name(const RoleChgNameResult& reply) {
    // Comes first, for success and failure alike: the wait box must go, and a message shown before
    // this call would be removed with it.
    Zan_Message::removeALLMessage();
    if (reply.succeeded()) return popLayer(Reset::no);
    // A taken name has a text of its own when the player renames their union; otherwise the
    // failure table supplies the words.
    if (reply.result == RoleChgNameResult::nameTaken && reply.kind == RenameKind::ownUnion)
        return Zan_Message::showMessage(getText(unionNameTaken.id));
    Zan_Message::showResult(roleChgNameFailures, reply.result);
}
