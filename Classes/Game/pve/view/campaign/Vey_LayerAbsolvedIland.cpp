/*
 * Shows the chapters of one difficulty in a table and remembers, for each difficulty, how far it
 * was scrolled. initData does the switching: it stores the type, works out the column's length and
 * offset, reloads the table and scrolls it. The old offset is saved under type_, so rememberPlace
 * has to run before initData changes that. The difficulty marks follow later, when dirty() brings
 * on onResetWnd.
 */
#include "Game/pve/view/campaign/Vey_LayerAbsolvedIland.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/CampaignRules.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/view/campaign/Vey_NodeAbsolvedIland.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/BackTrail.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/platform/Settings.h"
#include "engine/render/Pictures.h"

Vey_LayerAbsolvedIland::Vey_LayerAbsolvedIland(Vey_AbsolvedInterface& campaign) : campaign_(&campaign) {
    engine::loadSheet("pic_chapter1.plist");
    loadLayout("ccbfiles/gui_main_chapter.ccbi");
    table_ = list_->addChild(make<TableView>(list_->getContentSize()));
    table_->setSwallowsTouches(false);
    table_->setBounces(false);
    // An island is built just to be measured, so the cells take the size of variant 1 whatever
    // variant they show.
    table_->setCellSize(make<Vey_NodeAbsolvedIland>(1)->getSize());
    // The fill has to be in place before initData, which reloads the table.
    table_->setFill([this](Node& cell, int index) { tableCellAtIndex(cell, index); });
    initData(campaign.getCurrentType(), Scroll::toLastPlace);
}

Vey_LayerAbsolvedIland::~Vey_LayerAbsolvedIland() {
    rememberPlace();
}

bool Vey_LayerAbsolvedIland::onBackKey() {
    BackTrail::runAsClose([] {
        if (MainSceneLayer* main = MainSceneLayer::running()) main->goLayerHome();
    });
    return true;
}

void Vey_LayerAbsolvedIland::bind(LayoutBinder& layout) {
    layout.member("m_pNodeList", list_);
    layout.member("EasyChapterBtn", easyMark_);
    layout.member("HardChapterBtn", hardMark_);
    layout.button("onEasyChapterSelect", &Vey_LayerAbsolvedIland::onEasyChapterSelect);
    layout.button("onHardChapterSelect", &Vey_LayerAbsolvedIland::onHardChapterSelect);
}

void Vey_LayerAbsolvedIland::onResetWnd() {
    easyMark_->setVisible(type_ == ChapterType::easy);
    hardMark_->setVisible(type_ == ChapterType::hard);
}

void Vey_LayerAbsolvedIland::initData(int type, Scroll scroll) {
    // The campaign is held weakly; once it is gone the list stays as it was.
    if (!campaign_) return;
    campaign_->setCurrentType(type_ = type);
    const Vey_AbsolvedConfigure& tables = *Vey_AbsolvedConfigure::getInstance();
    const std::vector<Vey_ChapterData>& chapters = tables.getChapterArray(type);
    const Vey_ChapterProgress* progress = campaign_->getChapterProgressByType(type);
    const Vey_ChapterData* current = progress ? tables.getChapterData(progress->chapterId, type) : nullptr;

    // The index comes from subtracting pointers, which holds only while getChapterData points into
    // the very vector that getChapterArray returns. The third chapter gives 2; without progress
    // the column gets no index.
    IslandColumn column = IslandColumn::of(
        current ? std::optional(static_cast<int>(current - chapters.data())) : std::nullopt,
        static_cast<int>(chapters.size()), table_->getCellSize().height, list_->getContentSize().height);
    if (column.isLong && scroll == Scroll::toLastPlace) {
        const int last = tables.getLastLookChapter(type);
        // The saved offset is used only if the player last looked away from the front. With
        // progress at chapter 5, a last look at 5 or 4 keeps the offset found from progress, while
        // one at 2 brings the old place back. A negative number means no last look.
        if (last >= 0 && last != progress->chapterId && last != progress->chapterId - 1)
            column.offset = Vey_AbsolvedConfigure::getLastPos(type);
    }
    // The length is captured by value, since the table keeps the callback after column is gone.
    table_->setCount([length = column.length] { return length; });
    table_->reload();
    // Set after the reload, so that it applies to the new column and not to the one before.
    table_->setOffset({0, column.offset});

    // The level is noted for the dungeon map, which compares it with the role's when it opens.
    engine::settings().setInt(preLevelKey, Zan_RoleData::getInstance()->getLevel());
    dirty();
}

void Vey_LayerAbsolvedIland::tableCellAtIndex(Node& cell, int index) const {
    // Variants count from 1 and repeat: index 0 takes variant 1, and so does index variantCount.
    const auto island = make<Vey_NodeAbsolvedIland>(index % Vey_NodeAbsolvedIland::variantCount + 1);
    island->setObject(elementAt(Vey_AbsolvedConfigure::getInstance()->getChapterArray(type_), index), type_);
    // The table hands cells out again, so the island of an earlier index is removed first.
    cell.removeAllChildren();
    addCentered(cell, island);
}

void Vey_LayerAbsolvedIland::rememberPlace() const {
    Vey_AbsolvedConfigure::setLastPos(table_->getOffset().y, type_);
}

void Vey_LayerAbsolvedIland::onEasyChapterSelect() {
    rememberPlace();
    // There is no check of type_ here: pressing easy while it is shown scrolls back to the
    // player's progress.
    initData(ChapterType::easy, Scroll::toProgress);
}

void Vey_LayerAbsolvedIland::onHardChapterSelect() {
    constexpr int hardCampaign = 701;
    rememberPlace();
    const auto* gate = Vey_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(hardCampaign);
    // Without an entry in the restriction table hard stays shut, and the player sees no message.
    if (!gate) return logInfo("{}", format("Can not find RestrictItem:%d", hardCampaign));
    // The required level itself is enough: with a gate at 30, level 29 is turned away and 30 gets
    // in.
    if (Zan_RoleData::getInstance()->getLevel() < gate->restrictRoleLevel)
        return Zan_Message::showMessage(format(getText("40000031"), gate->restrictRoleLevel));
    // Pressing hard while it is shown leaves the list where it is, unlike the easy button.
    if (type_ != ChapterType::hard) initData(ChapterType::hard, Scroll::toProgress);
}
