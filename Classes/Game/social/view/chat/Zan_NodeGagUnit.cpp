#include "Game/social/view/chat/Zan_NodeGagUnit.h"

#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/chat/Zan_LayerChatList.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Zan_NodeGagUnit::Zan_NodeGagUnit(std::string roleName) : roleName_(std::move(roleName)) {
    loadLayout("ccbfiles/obj_chat_prohibitgoal.ccbi");
    name_->setText(roleName_);
    // In the whole list, those unmuted again can only be read.
    unmute_->setEnabled(roleName_.empty() || Zan_ChatDataManager::getInstance()->isCheckIsInGAG(roleName_));
}

void Zan_NodeGagUnit::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pRoleName", name_);
    layout.member("m_pDelButton", unmute_);
    layout.button("onDelClick", &Zan_NodeGagUnit::onDelClick);
}

void Zan_NodeGagUnit::onDelClick() {
    // A player unmuted already would be muted again by one more time in his entry.
    Zan_ChatDataManager& chat = *Zan_ChatDataManager::getInstance();
    if (chat.isCheckIsInGAG(roleName_)) chat.cs_ungag_one(roleName_);
    // The chat rebuilds its list of the players muted now.
    if (auto* chat = findAncestor<Zan_LayerChatList>()) chat->dirty();
    if (auto* list = findAncestor<Zan_LayerGagList>()) list->dirty();
}

Zan_LayerGagList::Zan_LayerGagList() {
    loadLayout("ccbfiles/gui_chat_prohibitchat.ccbi");
    rowSize_ = make<Zan_NodeGagUnit>()->getNodeSize();
}

void Zan_LayerGagList::bind(LayoutBinder& layout) {
    layout.member("m_pNodeList", list_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Zan_LayerGagList::onResetWnd() {
    std::vector<std::string> names;
    for (const Vey_ChatGagData& gag : Zan_ChatDataManager::getInstance()->getGagArray())
        names.push_back(gag.roleName);
    // A player who has muted no one is told so, where the list was an empty box.
    emptyHint_->setVisible(names.empty());
    rows_.show(list_, rowSize_, std::move(names),
               [](const std::string& name) { return make<Zan_NodeGagUnit>(name); });
}
