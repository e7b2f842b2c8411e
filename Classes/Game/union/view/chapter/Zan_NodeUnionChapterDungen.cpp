/*
 * Shows one chapter of the strip and handles its two buttons. Choosing marks the node at once and
 * asks the server, whose answer makes the strip redraw itself from the stored choice. Entering
 * asks for the bosses first and opens the boss map when they arrive, with the style of this node.
 */
#include "Game/union/view/chapter/Zan_NodeUnionChapterDungen.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/Zan_Message.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/chapter/Zan_LayerUnionChapterMain.h"
#include "Game/union/view/chapter/Zan_LayerUnionDundeonBoss.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

Zan_UnionChapterData& chapters() {
    return *Zan_UnionChapterData::getInstance();
}

}  // namespace

// The style picks this node's layout and later the boss map's, so it must be a number for which
// both files exist.
Zan_NodeUnionChapterDungen::Zan_NodeUnionChapterDungen(int style) : style_(style) {
    loadLayout(format("ccbfiles/obj_union_chapter_unit%d.ccbi", style));
    choose_->setVisible(true);
}

void Zan_NodeUnionChapterDungen::bind(LayoutBinder& layout) {
    layout.member("m_pNodeTip", tip_);
    layout.member("m_pSize", size_);
    layout.member("m_pNodeContent", content_);
    layout.member("m_pChapterNum", number_);
    layout.member("m_pChapterName", name_);
    layout.member("m_pButtonDungeon", enter_);
    layout.member("m_pNodeChoose", choose_);
    layout.member("m_pMenuImage", chooseButton_);
    layout.member("m_pNodeFighting", fighting_);
    layout.button("onDungeonClick", &Zan_NodeUnionChapterDungen::onDungeonClick);
    layout.button("onChooseClick", &Zan_NodeUnionChapterDungen::onChooseClick);
}

void Zan_NodeUnionChapterDungen::setObject(const family_instance_open_state& chapter, int number) {
    chapter_ = chapter;
    // Entering is off by default and is turned on just for a chapter that is being fought or has
    // been fought.
    enter_->setEnabled(false);
    fighting_->setVisible(false);
    switch (chapter.chapterStatus) {
        case family_instance_open_state::locked:
            content_->setVisible(false);
            // Nothing in setObject shows choose_ again; the constructor does that. The strip makes
            // new nodes for each redraw, so an unlocked chapter gets its button back that way.
            choose_->setVisible(false);
            break;
        case family_instance_open_state::selectable: content_->setVisible(true); break;
        case family_instance_open_state::fighting:
        case family_instance_open_state::fought:
            content_->setVisible(true);
            enter_->setEnabled(true);
            fighting_->setVisible(true);
            break;
    }
    number_->setText(format(getText("50000101"), number));
    if (const UnionChapterTemplete* row =
            Zan_UnionChapterConfig::getInstance()->getChapterDataByChapterID(chapter.chapterID))
        name_->setText(row->name);
    // The test against 0 keeps a chapter from being marked while no next one is chosen.
    setMenuSelect(chapters().getNextChapterID() != 0 && chapters().getNextChapterID() == chapter.chapterID);
    tip_->setVisible(chapters().getHaveReward() && chapter.isCurrent());
}

void Zan_NodeUnionChapterDungen::setMenuSelect(bool chosen) {
    chooseButton_->setSelected(chosen);
}

bool Zan_NodeUnionChapterDungen::isMenuSelected() const {
    return chooseButton_->isSelected();
}

void Zan_NodeUnionChapterDungen::onChooseClick() {
    const Vey_FamilyMember* self = Zan_UnionManager::getInstance()->getMyFamilyInfo();
    // Plain members, and players without member data, get a message and no request is sent.
    if (!self || self->familyTitle == UnionTitle::member)
        return Zan_Message::showMessage(getText("50000066"));
    // Read before the request, as it is needed below to unmark the node that was chosen until now.
    const uint32_t chosenBefore = chapters().getNextChapterID();
    if (chosenBefore == chapter_.chapterID) return;
    // The mark is set ahead of the answer. If the server refuses, the strip's redraw puts the
    // stored choice back.
    setMenuSelect(true);
    Zan_Message::showWait();
    chapters().cs_familyfight_select_instance(chapter_.chapterID);
    if (auto* map = findAncestor<Zan_LayerUnionChapterMain>()) map->canselChapterDundeon(chosenBefore);
}

void Zan_NodeUnionChapterDungen::onDungeonClick() {
    Zan_Message::showWait();
    // Listening starts with the tap, so of the many nodes on the strip the one that asked opens
    // the map. The request names no chapter.
    listen(&Zan_NodeUnionChapterDungen::onBosses);
    chapters().cs_familyfight_instance_boss_info();
}

void Zan_NodeUnionChapterDungen::onBosses(const FamilyfightInstanceBossInfoReply&) {
    Zan_Message::removeALLMessage();
    // Boss replies keep coming while the map is open; without this, the next one would push a
    // second map.
    stopListening(FamilyfightInstanceBossInfoReply::id);
    if (auto* map = findAncestor<Zan_LayerUnionChapterMain>())
        map->pushLayer(make<Zan_LayerUnionDundeonBoss>(style_), Push::onTop);
}
