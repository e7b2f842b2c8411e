/*
 * Shows a red paper in one of four layouts, picked by the mode. The item view and the send form
 * show the item and its count, and the item view opens the form on top of itself. The form checks
 * the stock and the text, sends the horn through Zan_HornDataManager and pops itself. The
 * receivers mode fills its labels and list from the paper data given to the constructor, with the
 * sender looked up in the stored horns.
 */
#include "Game/social/view/horn/Zan_LayerRedPaper.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/player/data/TalkText.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/social/data/Zan_HornDataManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float sendWaitSeconds = 30;

// Indexed by the value of RedPaperMode, so the order here must follow the enum: receivers is 3 and
// takes the fourth entry.
constexpr std::string_view layouts[] = {"ccbfiles/obj_horn_gift_icon.ccbi",
                                        "ccbfiles/obj_horn_gift_send.ccbi", "ccbfiles/obj_horn_gift_get.ccbi",
                                        "ccbfiles/obj_horn_gift_list.ccbi"};

// When several items share a use, the last one listed is taken. With no such item the result is 0,
// which paperItem() then hands on as the item ID.
uint16_t itemOfUse(ItemUseType use) {
    const std::vector<uint16_t> items = ItemManager::getInstance()->getUseItemTidByType(use);
    return items.empty() ? 0 : items.back();
}

}  // namespace

Zan_LayerRedPaper::Zan_LayerRedPaper(RedPaperMode mode, HornKind kind, Zan_RedPaperData paper,
                                     uint32_t amount)
    : mode_(mode),
      kind_(kind),
      paper_(std::move(paper)),
      amount_(amount),
      bigPaperItem(itemOfUse(ItemUseType::bigRedPaper)),
      littlePaperItem(itemOfUse(ItemUseType::littleRedPaper)) {
    // The layout has to be loaded before showItem and showReceivers, which write to the labels
    // bound from it.
    loadLayout(layouts[static_cast<size_t>(mode_)]);
    if (mode_ == RedPaperMode::itemView || mode_ == RedPaperMode::sendForm) {
        showItem();
        // The item view stays under the form that sends, and counts the paper that went with the horn.
        onArrival({ItemUpdate::id, ItemNew::id, ItemDeleteNotify::id}, [this] { showItem(); });
    }
    if (mode_ == RedPaperMode::receivers) showReceivers();
    // editBoxEditingDidEnd: without the spaces that input methods leave.
    if (mode_ == RedPaperMode::sendForm) dropSixPerEmSpaces(*edit_);
}

void Zan_LayerRedPaper::bind(LayoutBinder& layout) {
    // Each mode's layout has some of these.
    const auto optional = [&](std::string_view name, auto& member) { layout.member(name, member); };
    optional("Text", text_);
    optional("ServerID", serverID_);
    optional("RoleName", roleName_);
    optional("amount", amountLabel_);
    optional("name", name_);
    optional("num", num_);
    optional("DESC", desc_);
    optional("havegot", haveGot_);
    optional("roleIcon", roleIcon_);
    optional("ItemIcon1", itemIcon_);
    optional("tableViewcontainer", table_);
    optional("NodeTIPS", tips_);
    optional("NodeAmount", amountNode_);
    optional("NodeBigPaper", bigPaper_);
    optional("NodeSmallPaperr", smallPaper_);
    optional("m_pNodeEdit", edit_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
    layout.button("onRedPaperClicked", &Zan_LayerRedPaper::onRedPaperClicked);
    layout.button("onSendClicked", &Zan_LayerRedPaper::onSendClicked);
    layout.button("onUnpackClicked", [] {});
}

// Every kind other than little counts as big, the same split as in showItem.
uint16_t Zan_LayerRedPaper::paperItem() const {
    return kind_ == HornKind::little ? littlePaperItem : bigPaperItem;
}

// Runs at construction and again on each item message, so it must stay repeatable. Name and count
// are common to both modes; the rest depends on which nodes the layout has.
void Zan_LayerRedPaper::showItem() {
    const ItemManager& items = *ItemManager::getInstance();
    name_->setText(items.getItemNameByTid(paperItem()));
    num_->setText(shown::count(items.getItemEntityCount(paperItem())));
    // The item view returns here because icon and description are filled for the send form alone.
    if (mode_ == RedPaperMode::itemView) {
        smallPaper_->setVisible(kind_ == HornKind::little);
        bigPaper_->setVisible(kind_ != HornKind::little);
        return;
    }
    // Without a template the icon and the description keep what the layout gave them.
    if (const ItemTemplete* item = items.getItemTempleteByID(paperItem())) {
        NSGameHelper::setSpriteFrame(itemIcon_, item->icon);
        desc_->setText(item->description);
    }
}

void Zan_LayerRedPaper::showReceivers() {
    // The amount taken is derived: a paper of 100 with 30 left passes 70 and 100.
    haveGot_->setText(shown::countOf(paper_.totalAmount - paper_.leftAmount, paper_.totalAmount));
    if (const auto* horns = Zan_HornDataManager::getInstance()->getChatListByType(kind_)) {
        // The paper data does not name the sender, so he is taken from the horn that carried the
        // paper, searching from the back of the list. If that horn is no longer stored, the
        // sender's labels and icon stay as the layout has them.
        const auto carrier =
            std::ranges::find(horns->rbegin(), horns->rend(), paper_.paperId, &Zan_HornData::paperID);
        if (carrier != horns->rend()) {
            roleName_->setText(carrier->roleName);
            text_->setText(carrier->content);
            NSGameHelper::setRoleIcon(roleIcon_, carrier->isMale, carrier->head, carrier->title);
            serverID_->setText(shown::count(carrier->serverId) + " 区");
        }
    }
    constexpr uint8_t ownShareKnown = 4;
    // Reasons 1 to 3 show the tips in place of the amount.
    if (paper_.reason >= 1 && paper_.reason <= 3) {
        tips_->setVisible(true);
        amountNode_->setVisible(false);
    } else if (paper_.reason == ownShareKnown) {
        const uint32_t own = Zan_RoleData::getInstance()->getUID();
        // The player's own entry in the receiver list wins over amount_, which is the fallback
        // when he is not in it. With an entry of 8 and amount_ 0, the label gets 8.
        const auto entry =
            std::ranges::find(paper_.receivers.rbegin(), paper_.receivers.rend(), own, &PaperInfo::roleId);
        amountLabel_->setText(shown::count(entry != paper_.receivers.rend() ? entry->amount : amount_));
    } else {
        tips_->setVisible(false);
        amountNode_->setVisible(true);
        amountLabel_->setText(shown::count(amount_));
    }
    // An empty unit is built just to read the row size, which the list needs before it makes any
    // rows.
    cellSize_ = make<Zan_NodeRedPaperPlayerUnit>()->getNodeSize();
    receivers_.show(table_, cellSize_, paper_.receivers,
                    [](const PaperInfo& receiver) { return make<Zan_NodeRedPaperPlayerUnit>(receiver); });
}

void Zan_LayerRedPaper::onRedPaperClicked() {
    if (ItemManager::getInstance()->getItemEntityCount(paperItem()) == 0)
        return Zan_Message::showMessage(getText("30000017"));
    // The form gets the same kind, so both windows count the same item.
    pushLayer(make<Zan_LayerRedPaper>(RedPaperMode::sendForm, kind_), Push::onTop);
}

void Zan_LayerRedPaper::onSendClicked() {
    // The stock is checked again, since it can have changed while the form was open.
    if (ItemManager::getInstance()->getItemEntityCount(paperItem()) == 0)
        return Zan_Message::showMessage(getText("30000005"));
    // A refusal is the key of the text to show, and an empty one means the text passed. On refusal
    // the form stays open with what was typed.
    TalkText typed = checkTalkText(edit_->getText(), tooLongText);
    if (!typed.refusal.empty()) return Zan_Message::showMessage(getText(typed.refusal));
    Zan_Message::showWait(sendWaitSeconds);
    // The text sent is the one checkTalkText returned, not the raw input. It is moved out here, so
    // typed.text must not be read afterwards.
    Zan_HornDataManager::getInstance()->cs_strumpt_message(kind_, Zan_HornDataManager::ownServer(),
                                                           std::move(typed.text), true);
    // Pops rather than goes, so that the item view under it comes back.
    popLayer(Reset::no);
}

// The default receiver gives the blank row that showReceivers measures.
Zan_NodeRedPaperPlayerUnit::Zan_NodeRedPaperPlayerUnit(const PaperInfo& receiver) {
    loadLayout("ccbfiles/obj_horn_gift_player.ccbi");
    serverID_->setText(format(getText("10000007"), receiver.serverId));
    roleName_->setText(receiver.roleName);
    amount_->setText(shown::count(receiver.amount));
}

void Zan_NodeRedPaperPlayerUnit::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("roleName", roleName_);
    layout.member("serverID", serverID_);
    layout.member("amount", amount_);
}
