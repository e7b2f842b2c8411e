/*
 * Founds a new union from a pop-up that lies over the joining list. A click checks the gold, then
 * the name, and only then sends the request; the price comes from the union manager both for
 * display and for the check. On success the reply opens the union screens and closes the list
 * beneath.
 */
#include "Common/text/Format.h"
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/joining/Zan_LayerCreateUnionList.h"
#include "engine/controls/EditBox.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int nameLength = 16;

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

// Both kinds of gold count together, and having exactly the price is enough. The sum is formed in
// 64 bits, so two large 32-bit amounts cannot overflow it.
bool hasFoundingGold() {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    return int64_t{role.getGold()} + role.getGoldBoune() >= unions().getNeedGold();
}

}  // namespace

Zan_LayerUnionCreate::Zan_LayerUnionCreate() {
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout("ccbfiles/gui_union_creat.ccbi");
    name_->setMaxLength(nameLength);
    listen(&Zan_LayerUnionCreate::sc_family_create);
}

void Zan_LayerUnionCreate::bind(LayoutBinder& layout) {
    layout.member("m_pUnionName", name_);
    layout.member("m_pNeedGold", needGold_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onCreateClick", &Zan_LayerUnionCreate::onCreateClick);
}

void Zan_LayerUnionCreate::onResetWnd() {
    needGold_->setText(shown::count(unions().getNeedGold()));
}

void Zan_LayerUnionCreate::onCreateClick() {
    // Gold is checked before the name, so a player who cannot pay is offered the way to recharge
    // without first having to find a valid name.
    if (!hasFoundingGold()) {
        return Zan_Message::showConfirm({.title = getText("10000040"),
                                         .text = getText("20000193"),
                                         .ok = getText("20000194"),
                                         .cancel = getText("10000003"),
                                         .onOk = [] { Zan_RoleData::goCharge(); }});
    }
    // Trimming comes before the checks: a name of blanks alone counts as empty, and the trimmed
    // form is what gets checked and sent.
    const std::string name = NSGameHelper::trim(name_->getText());
    if (name.empty()) return Zan_Message::showMessage(getText("20000093"));
    if (Zan_DirtyWordsCheck::getInstance()->checkDatabuf(name))
        return Zan_Message::showMessage(getText("20000094"));
    if (!NSGameHelper::safeContentChect(name)) return Zan_Message::showMessage(getText("20000095"));
    if (!hasFoundingGold()) return Zan_Message::showMessage(getText("20000096"));
    Zan_Message::showWait();
    unions().cs_family_create(name);
}

void Zan_LayerUnionCreate::sc_family_create(const FamilyCreateResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == FamilyCreateResult::founded) {
        Zan_LayerUnionCommand::open();
        // The list is looked up among the ancestors and closed through its own close; if the
        // pop-up was opened without a list, nothing is closed here.
        if (auto* list = findAncestor<Zan_LayerCreateUnionList>()) list->close();
        unions().cs_family_worship_limit();
        unions().cs_family_worship_info();
        return;
    }
    // There is no return here on purpose of the flow: the message below is still shown, while the
    // answer to this request reaches the joining list, which opens the union.
    if (reply.result == FamilyCreateResult::alreadyInUnion) unions().cs_family_get_info();
    if (reply.result == FamilyCreateResult::nameEmpty) return Zan_Message::showMessage(getText("20000097"));
    Zan_Message::showNumberedResult(FamilyTextBase::create, static_cast<uint8_t>(reply.result));
}
