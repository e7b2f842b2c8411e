/*
 * Drives one row of the technology window: level, bonus, lock, overall progress and a drawer of
 * material cells. A redraw takes everything from the config row and the data manager, while a
 * donation reply merely adds to the running total and moves the bar. The cells exist from the
 * opening of the drawer until shortly after it closes. Opening or closing is reported to the main
 * window, whose list keeps track of the rows.
 */
#include "Game/union/view/technology/Zan_NodeUnionTechnologyUnit.h"

#include "Common/text/Format.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/union/data/TechnologyRules.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/data/Zan_UniontechnologyDataManager.h"
#include "Game/union/view/technology/Zan_LayerMainUnionTechnology.h"
#include "Game/union/view/technology/Zan_NodeUnionTechnologyDrawerUnit.h"
#include "Game/union/view/technology/Zan_NodeUnionTechnologyIcon.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Menu.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

/// While this timer runs, taps leave the drawer alone.
constexpr std::string_view moving = "moving";
constexpr float moveSeconds = 0.1f;
constexpr std::string_view retip = "retip";
constexpr float retipSeconds = 1;
constexpr int materialsPerLine = 2;

std::string percentText(float percent) {
    return format("%.1f%s", percent, "%");
}

}  // namespace

Zan_NodeUnionTechnologyUnit::Zan_NodeUnionTechnologyUnit(uint32_t tekID) : tekID_(tekID) {
    loadLayout("ccbfiles/obj_union_technology_unit.ccbi");
    drawer_->setVisible(false);
    icon_ = make<Zan_NodeUnionTechnologyIcon>(tekID);
    iconHolder_->addChild(icon_, {}, 5);
    bar_->setPercentage(0);
    percentText_->setText("0");
    redrawIfDirty();
    listen(&Zan_NodeUnionTechnologyUnit::onDonated);
}

float Zan_NodeUnionTechnologyUnit::getPercent() const {
    return bar_->getPercentage();
}

void Zan_NodeUnionTechnologyUnit::bind(LayoutBinder& layout) {
    layout.member("m_pUnitSize", unitSize_);
    layout.member("m_pTecVIPTTF", level_);
    layout.member("m_pNodeIcon", iconHolder_);
    layout.member("m_pTecNameTTF", name_);
    layout.member("m_pTecDesTTF", description_);
    layout.member("m_pNodeDrawer", drawer_);
    layout.member("m_pDrawerSize", drawerSize_);
    layout.member("m_pNodeMenu", menu_);
    layout.member("m_pTecValueTTF", value_);
    layout.member("m_pNextValueTTF", nextValue_);
    layout.member("m_pDrawerSprite", drawerSprite_);
    layout.member("m_pPrencentBar", bar_);
    layout.member("m_pPercentTTF", percentText_);
    layout.member("m_pDrawerImage", drawerButton_);
    layout.member("m_pNodeNextAdd", nextAdd_);
    layout.member("m_pNodeUnlock", unlock_);
    layout.member("m_pUnlockTTF", unlockLevel_);
    layout.member("m_pNodeMaxLevel", maxLevel_);
    layout.button("onDrawerClicked", &Zan_NodeUnionTechnologyUnit::onDrawerClicked);
}

void Zan_NodeUnionTechnologyUnit::onResetWnd() {
    // Drops the cells of an open drawer too, since they were made for the materials of the earlier
    // drawing.
    drawerSize_->removeAllChildren();
    materials_.clear();
    const Technology* row = Vey_UnionTechnologyConfig::getInstance()->getTechnologyByID(tekID_);
    if (!row) return;
    level_->setText(shown::level(row->level));
    name_->setText(row->techname);
    description_->setText(row->techdescription);
    showBonus(*row);
    // Goes before showProgress(), which leaves the full bar of a finished technology standing when
    // no material is needed.
    showLock(*row);

    materials_ = row->materials;
    needed_ = 0;
    int64_t donated = 0;
    const auto* technology = Zan_UniontechnologyDataManager::getInstance();
    // Progress is counted over all materials together: needs of 100 and 50 with 30 and 50 donated
    // make 80 of 150.
    for (const TecMaterial& material : materials_) {
        needed_ += material.num;
        donated += technology->getMaterialNumByID(tekID_, material.typeID);
    }
    // Rounds up to whole lines: 5 materials give (5 + 2 - 1) / 2 = 3 lines, and none give 0.
    const size_t wholeLines = (materials_.size() + materialsPerLine - 1) / materialsPerLine;
    const auto lines = static_cast<float>(wholeLines);
    if (lines > 0) {
        const float lineHeight = drawerSize_->getContentSize().height;
        const Size sprite = drawerSprite_->getContentSize();
        drawerSprite_->setContentSize({sprite.width, (lines - 1) * lineHeight + sprite.height});
        drawerHeight_ = lines * lineHeight + (sprite.height - lineHeight) * 0.5f;
    }
    if (std::ranges::any_of(materials_, canDonateNow)) icon_->setTipVisible(true);
    // The bar runs just when a known total has grown, as from 40 to 60. On the first drawing, when
    // donated_ is 0, or when the total has fallen, it is set directly.
    const bool animated = donated_ != 0 && donated_ < donated;
    donated_ = donated;
    showProgress(animated);
}

void Zan_NodeUnionTechnologyUnit::showBonus(const Technology& row) {
    if (const std::optional<BonusTexts> bonus = bonusTexts(row)) {
        value_->setText(bonus->now);
        nextValue_->setText(bonus->next);
    }
}

void Zan_NodeUnionTechnologyUnit::showLock(const Technology& row) {
    const Vey_FamilyInfo& own = Zan_UnionManager::getInstance()->getInfo();
    maxLevel_->setVisible(false);
    // A locked technology shows the union level it needs in place of the next bonus, and the
    // top-level check below is skipped.
    if (own.level < row.union_level) {
        nextAdd_->setVisible(false);
        unlock_->setVisible(true);
        unlockLevel_->setVisible(true);
        unlockLevel_->setText(shown::level(row.union_level));
        return;
    }
    nextAdd_->setVisible(true);
    unlock_->setVisible(false);
    unlockLevel_->setVisible(false);
    // A maxLevel of 0 does not count as a top level. With maxLevel 10, the row of level 10 hides
    // the next bonus and shows a full bar.
    if (row.maxLevel != 0 && row.maxLevel == row.level) {
        maxLevel_->setVisible(true);
        nextAdd_->setVisible(false);
        percentText_->setText(percentText(100));
        bar_->setPercentage(100);
    }
}

void Zan_NodeUnionTechnologyUnit::showProgress(bool animated) {
    // Without materials there is no share to show, and the bar keeps what it had.
    if (needed_ == 0) return;
    const float percent = donatedPercent(donated_, needed_);
    // The run's length follows the percentage it ends at, not the distance: ending at 75 percent
    // takes 0.75 seconds.
    if (animated)
        bar_->runAction(engine::actions::progressFromTo(percent / 100, bar_->getPercentage(), percent));
    else
        bar_->setPercentage(percent);
    percentText_->setText(percentText(percent));
}

// Unlike the redraw, this can also turn the tip off, once no material is left that can be donated
// now.
void Zan_NodeUnionTechnologyUnit::setTip() {
    icon_->setTipVisible(std::ranges::any_of(materials_, canDonateNow));
}

void Zan_NodeUnionTechnologyUnit::onDonated(const FamilyTekDonateResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != FamilyTekDonateResult::donated) return;
    if (reply.donation.tekID == tekID_) {
        // Adds the amount in place of a full redraw, so an open drawer keeps its cells: 80 donated
        // and a reply of 20 make 100.
        donated_ += reply.donation.amount;
        showProgress(true);
    }
    // Rows of other technologies that need the same material check their tips too, because the
    // player now holds less of it.
    if (findBy(materials_, &TecMaterial::typeID, reply.donation.materialID))
        timers().once(retip, retipSeconds, [this] { setTip(); });
}

// The drawer

void Zan_NodeUnionTechnologyUnit::setCellEnable(bool open) {
    drawerButton_->setSelected(open);
}

void Zan_NodeUnionTechnologyUnit::onDrawerClicked() {
    // A tap is ignored while the last move is still running, and for a row that needs no
    // materials.
    if (timers().isScheduled(moving) || needed_ == 0) return;
    auto* window = findAncestor<Zan_LayerMainUnionTechnology>();
    // Left before open_ changes, so the flag and the drawer stay in step.
    if (!window) return;
    open_ = !open_;
    if (open_) {
        // The cells are built anew at each opening; any left from before would lie beneath them.
        drawerSize_->removeAllChildren();
        if (auto unit = Zan_NodeUnionTechnologyDrawerUnit::create(materials_, tekID_)) {
            drawerSize_->addChild(unit);
            // The unit lays its cells out below its origin, so the origin goes to the holder's top
            // edge.
            unit->setPosition({0, drawerSize_->getContentSize().height});
        }
    }
    drawer_->setVisible(open_);
    setCellEnable(open_);
    timers().once(moving, moveSeconds, [this] {
        // Cells are removed after the delay instead of at the tap. The flag is read when the timer
        // fires, so an opened drawer keeps its cells.
        if (!open_) drawerSize_->removeAllChildren();
    });
    // The row's tag serves as its index in the window's list; it is told last, when the drawer's
    // new state is already set.
    window->onDrawerMoved(getTag());
}
