/*
 * Shows one boss with its blood bar and its battle pop-up. setObject turns the hit points into a
 * look, which decides the bar's colour, the animation and whether the boss can be tapped. The map
 * sets the death flag before setObject, hides the other pop-ups when one boss is tapped, and
 * receives the result of the attack that is asked for here.
 */
#include "Game/union/view/chapter/Zan_NodeUnionDundeonBossUnit.h"

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "Game/union/view/chapter/Zan_LayerUnionDundeonBoss.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color deadTint{170, 173, 177};

}  // namespace

// The limits are exclusive, so a ratio of exactly 0.1 is orange and 0.3 is green. A boss with 250
// of 1000 points has 0.25 and is yellow.
BloodLook bloodLookOf(double ratio) {
    if (ratio <= 0) return BloodLook::dead;
    if (ratio < 0.1) return BloodLook::red;
    if (ratio < 0.2) return BloodLook::orange;
    if (ratio < 0.3) return BloodLook::yellow;
    return BloodLook::green;
}

Zan_NodeUnionDundeonBossUnit::Zan_NodeUnionDundeonBossUnit() {
    loadLayout("ccbfiles/obj_union_chapter_dungeon_unit.ccbi");
    // The four looks are never shown; they serve as colour samples for the one bar.
    for (auto& look : barLooks_) look->setVisible(false);
    bar_->setPercentage(0);
    fight_->setVisible(false);
}

void Zan_NodeUnionDundeonBossUnit::bind(LayoutBinder& layout) {
    layout.member("m_pSize", size_);
    layout.member("m_pNodeDead", dead_);
    layout.member("m_pChapterName", name_);
    layout.member("m_pButtonDungeon", button_);
    layout.member("m_pBossFace", face_);
    // The order green, red, orange, yellow is the one by which setObject picks the sample, so both
    // must change together.
    layout.member("m_pProcessGreen", barLooks_[0]);
    layout.member("m_pProcessRed", barLooks_[1]);
    layout.member("m_pProcessOrange", barLooks_[2]);
    layout.member("m_pProcessYellow", barLooks_[3]);
    layout.member("m_pBloodBar", bar_);
    layout.member("m_pNodeHP", hp_);
    layout.member("m_pNodeFight", fight_);
    layout.button("onDungeonClick", &Zan_NodeUnionDundeonBossUnit::onDungeonClick);
    layout.button("onBattleClick", &Zan_NodeUnionDundeonBossUnit::onBattleClick);
}

void Zan_NodeUnionDundeonBossUnit::setObject(const family_instance_boss_info& boss) {
    boss_ = boss;
    // Units are reused between redraws, so what the dead branch changes is first put back to the
    // living state.
    dead_->setVisible(false);
    fight_->setVisible(false);
    hp_->setVisible(true);
    button_->setVisible(true);
    face_->setColor({255, 255, 255});
    // A maximum of 0 counts as dead and avoids a division by zero. The conversion to double comes
    // first, since a whole-number division would drop the fraction.
    const double ratio =
        boss.bossMaxHP == 0 ? 0 : static_cast<double>(boss.bossCurHP) / static_cast<double>(boss.bossMaxHP);
    look_ = bloodLookOf(ratio);
    Timelines* motion = timelines();
    if (look_ == BloodLook::dead) {
        button_->setVisible(false);
        face_->setColor(deadTint);
        dead_->setVisible(true);
        hp_->setVisible(false);
        // The idle callback is removed so that the last pose of the animation stays.
        motion->setOnComplete({});
        // The fall is played just for the boss last fought, on the redraw after that fight; a boss
        // that was dead before goes straight to its final pose.
        const bool justFell =
            playDead_ && boss.bossIndex == Zan_UnionChapterData::getInstance()->getFightBossID();
        playDead_ = false;
        motion->play(justFell ? "dead" : "complete");
    } else {
        motion->play("Default Timeline");
        const Sprite* model = barLooks_[look_ == BloodLook::green    ? 0
                                        : look_ == BloodLook::red    ? 1
                                        : look_ == BloodLook::orange ? 2
                                                                     : 3];
        bar_->setColor(model->getColor());
    }
    bar_->setPercentage(static_cast<float>(ratio * 100));
    const auto& data = *Zan_UnionChapterData::getInstance();
    // If the chapter's table has no row for this boss, name and face keep what they showed before.
    if (const UnionChapterBossTemplete* row =
            Zan_UnionChapterConfig::getInstance()->getBossDataByChapterIDAndIdex(data.getChapterID(),
                                                                                 boss.bossIndex)) {
        name_->setText(row->name);
        if (const GerTemplete* monster =
                Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(row->bossID)))
            NSGameHelper::setColorByStar(name_, monster->star);
        NSGameHelper::setSpriteFrame(face_, row->icon);
    }
}

void Zan_NodeUnionDundeonBossUnit::onEnter() {
    Zan_LayerWindow::onEnter();
    // A living boss idles.
    timelines()->setOnComplete([this] {
        // The look is tested when an animation ends, not when the callback is set, so a boss that
        // has died meanwhile does not start to idle.
        if (look_ != BloodLook::dead) timelines()->play("Default Timeline");
    });
}

void Zan_NodeUnionDundeonBossUnit::onExit() {
    // The callback holds this unit's pointer, so it is taken off before the unit leaves the scene;
    // onEnter sets it again.
    timelines()->setOnComplete({});
    Zan_LayerWindow::onExit();
}

void Zan_NodeUnionDundeonBossUnit::onDungeonClick() {
    // A second tap closes the pop-up again. The map then closes those of the other bosses, so at
    // most one stays open.
    fight_->setVisible(!fight_->isVisible());
    if (auto* map = findAncestor<Zan_LayerUnionDundeonBoss>()) map->canselChapterDundeon(boss_.bossIndex);
}

void Zan_NodeUnionDundeonBossUnit::onBattleClick() {
    // The map takes this wait message down in onAttacked, whether the attack was accepted or not.
    Zan_Message::showWait();
    Zan_UnionChapterData::getInstance()->cs_familyfight_attack_boss(boss_.bossIndex);
}
