/*
 * Shows the Moteng levels as places on a map and opens the detail or production window for them.
 * The main layer redraws on each answer with the level list, making the places the first time and
 * updating them afterwards. Every place and detail window keeps only a position from 0 and finds
 * its record anew through motengLevelAt, so a replaced list leaves no stale pointer. Taps and
 * fights go to the server as numbers from 1, while open_ holds the level check made when the node
 * was built.
 */
#include "Game/homeland/view/moteng/Vey_LayerHomeMoTengMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/data/openHomeHub.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMotengProduce.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr int motengRule = 716;
// Finds the running production effect again among the children of its holder.
constexpr int effectTag = 999;
constexpr int popUpZ = 4;

/// Whether the player and the Moteng building are high enough for the level.
bool isOpen(const Vey_HomeCirrusData& level) {
    const Vey_HomeLandStateData* stage = Vey_HomeLandManager::getInstance()->getNowState();
    const Vey_HomeLandFunctionData* moteng = stage ? stage->getFunction(HomeBuilding::moteng) : nullptr;
    // Without a stage, or without a Moteng in it, the level counts as closed.
    return moteng && isMotengLevelOpen(Zan_RoleData::getInstance()->getLevel(), moteng->level,
                                       level.needRoleLevel, level.needCirrusLevel);
}

void showOnScene(const Ref<Node>& popUp) {
    if (Scene* scene = engine::runningScene()) scene->addChild(popUp, popUpZ);
}

}  // namespace

// By the level's own index: the list keeps the records in the order in which they came.
const Vey_HomeCirrusData* motengLevelAt(int position) {
    // Positions start at 0 and indexes at 1, so position 2 finds the record with index 3. The
    // result is null when no record has that index, as before the list has arrived.
    return findBy(Vey_HomeLandManager::getInstance()->getCirrusList(), &Vey_HomeCirrusData::cirrusIndex,
                  position + 1);
}

Vey_LayerHomeMoTengMain::Vey_LayerHomeMoTengMain() {
    loadLayout("ccbfiles/gui_main_home_timo.ccbi");
    setCommandBarVisible(false);
    // This answer serves both the first filling and every later refresh, so the handler has to
    // work with the places made or not.
    listen<HomeCirrusInfoReply>([this](const HomeCirrusInfoReply&) {
        Zan_Message::removeALLMessage();
        onResetWnd();
        Vey_HomeLandManager& home = *Vey_HomeLandManager::getInstance();
        // A layer other than 0 asks for the production window to open with this answer. Layer 3
        // opens it for position 2.
        if (home.getMotengLayer() == 0) return;
        showOnScene(make<Vey_LayerHomeMotengProduce>(home.getMotengLayer() - 1));
        // Cleared after use, or each later answer would open the window again.
        home.setMotengLayer(0);
    });
    // The battle has begun; the levels are asked for again so that they are current when it ends.
    listen<HomeCirrusFightResult>(
        [](const HomeCirrusFightResult&) { Vey_HomeLandManager::getInstance()->cs_home_cirrus_info(); });
}

void Vey_LayerHomeMoTengMain::bind(LayoutBinder& layout) {
    layout.members("m_pNodeLevel{}", places_);
    layout.button("onCloseClick", [] { openHomeHub(0); });
    layout.button("onRuleClicked", [] { showOnScene(make<Vey_LayerFunctionRule>(motengRule)); });
}

void Vey_LayerHomeMoTengMain::onResetWnd() {
    // The loop below fills the array from the last place to the first, so a filled front means
    // that all the others are filled too.
    if (slots_.front()) {
        // Existing places are redrawn instead of remade, which keeps their nodes.
        for (const auto& slot : slots_) slot->redraw();
        return;
    }
    for (int position = levelCount - 1; position >= 0; --position) {
        Node& place = *places_[size_t(position)];
        // Clears what the layout has put into the place before the mission goes in.
        place.removeAllChildren();
        slots_[size_t(position)] = make<Vey_NodeHomeMoTengMission>(position);
        addCentered(place, slots_[size_t(position)]);
    }
}

Vey_NodeHomeMoTengMission::Vey_NodeHomeMoTengMission(int position) : position_(position) {
    loadLayout("ccbfiles/obj_home_timo_resource.ccbi");
    if (const Vey_HomeCirrusData* level = motengLevelAt(position)) {
        // The frame is chosen once, by index, as a place never changes its level: index 3 gives
        // pic_timo_resource03.png.
        NSGameHelper::setSpriteFrame(frame_, format("pic_timo_resource0%d.png", level->cirrusIndex));
        // Settled here once; redraws and taps read the stored answer and don't compare the levels
        // again.
        open_ = isOpen(*level);
    }
    onResetWnd();
}

void Vey_NodeHomeMoTengMission::bind(LayoutBinder& layout) {
    layout.member("m_pFrame", frame_);
    layout.member("m_pGerShape", shape_);
    layout.member("m_pNodeUnLocked", locked_);
    layout.member("m_pNodeUnCaptured", unCaptured_);
    layout.member("m_pNodeCaptured", captured_);
    layout.member("m_pNodeProduce", produce_);
    layout.member("m_pNodeProduceDone", produceDone_);
    layout.member("m_pNodeDetail", detail_);
    layout.member("m_pNodeCondition", condition_);
    layout.member("m_pNodeFightInfo", fightInfo_);
    layout.button("onFunctionClick", &Vey_NodeHomeMoTengMission::onFunctionClick);
    // The server decides whether the level may be fought.
    layout.button("onFightClick",
                  [this] { Vey_HomeLandManager::getInstance()->cs_home_cirrus_fight(position_ + 1); });
}

void Vey_NodeHomeMoTengMission::onResetWnd() {
    const Vey_HomeCirrusData* level = motengLevelAt(position_);
    // A closed level and a missing record look the same: locked. The other nodes are left
    // untouched.
    if (!open_ || !level) return locked_->setVisible(true);
    locked_->setVisible(false);
    switch (level->isWin) {
        case MotengState::unconquered:
            unCaptured_->setVisible(true);
            captured_->setVisible(false);
            break;
        case MotengState::conquered:
            unCaptured_->setVisible(false);
            // A conquered level without a monster is idle. With one it is either producing or
            // done, which the time stamp decides below.
            if (level->gerID == 0) {
                // A production stopped with the window open leaves no mark of it on the idle place.
                captured_->setVisible(true);
                produce_->setVisible(false);
                produce_->removeChildByTag(effectTag);
                produceDone_->setVisible(false);
                break;
            }
            captured_->setVisible(false);
            // The 64-bit difference goes below zero for a past time instead of wrapping. At
            // exactly 0 the production already counts as done.
            if (int64_t{level->timeStamp} - serverTime() <= 0) {
                produceDone_->setVisible(true);
                produce_->setVisible(false);
                produce_->removeChildByTag(effectTag);
                break;
            }
            if (const Ref<Node> effect =
                    loadResource(format("ccbfiles/efc_timo_0%d.ccbi", level->cirrusIndex))) {
                // The old effect leaves only after the new one has loaded, so one effect at most
                // is in the holder however often the place is redrawn.
                produce_->removeChildByTag(effectTag);
                addCentered(*produce_, effect);
                effect->setTag(effectTag);
            }
            produce_->setVisible(true);
            produceDone_->setVisible(false);
            break;
        // Locked as well, although the player's levels are high enough: the level before it has to
        // be won first.
        case MotengState::previousUnconquered: locked_->setVisible(true); break;
    }
}

void Vey_NodeHomeMoTengMission::onFunctionClick() {
    const Vey_HomeCirrusData* level = motengLevelAt(position_);
    if (open_ && level && level->isWin == MotengState::conquered)
        return Vey_HomeLandManager::getInstance()->cs_home_cirrus_info2(level->cirrusIndex);
    const bool knownState = !level || level->isWin == MotengState::unconquered ||
                            level->isWin == MotengState::previousUnconquered;
    // An open level with a state outside the known ones ignores the tap. A closed one shows its
    // details whatever its state, so the player can read the conditions.
    if (open_ && !knownState) return;
    showOnScene(make<Vey_NodeHomeMotengDetail>(position_));
}

Vey_NodeHomeMotengDetail::Vey_NodeHomeMotengDetail(int position) : position_(position) {
    loadLayout("ccbfiles/gui_home_timo_resource_information.ccbi");
    if (const Vey_HomeCirrusData* level = motengLevelAt(position)) open_ = isOpen(*level);
    // Configurations are taken by position in their list, unlike the records, which are found by
    // index.
    const Vey_MotengConfig* config =
        elementAt(Vey_HomeLandManager::getInstance()->getMotengConfigList(), position);
    if (config) {
        for (size_t i = 0; i < config->gerTypeIDs.size(); ++i) {
            const auto icon =
                make<Vey_LayerHomeMotenIcon>(static_cast<uint16_t>(config->gerTypeIDs[i]), 0, true);
            // The icons only recommend monsters, so they take no touches.
            icon->setCantouch(false);
            addCentered(*recommended_[i], icon);
        }
        recommendedLevel_->setText(std::string("推荐等级：") + shown::level(config->miniLv));
    }
    showMotengList(productList_, *products_, position, MotengList::products);
}

void Vey_NodeHomeMotengDetail::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", recommended_);
    layout.member("m_pCondition1", recommendedLevel_);
    layout.member("m_pCondition2", motengLevel_);
    layout.member("m_pCondition3", roleLevel_);
    layout.member("m_pFightInfo", fightInfo_);
    layout.member("m_pNodeCondition", condition_);
    layout.member("m_pNodeFightInfo", fightPanel_);
    layout.member("m_pGerContainer", products_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
    layout.button("onFightClick", &Vey_NodeHomeMotengDetail::onFightClick);
}

void Vey_NodeHomeMotengDetail::onResetWnd() {
    const Vey_HomeCirrusData* level = motengLevelAt(position_);
    // A missing record, levels too low and an unbeaten previous level all show the conditions
    // instead of the fight panel.
    const bool fightable = open_ && level && level->isWin != MotengState::previousUnconquered;
    condition_->setVisible(!fightable);
    fightPanel_->setVisible(fightable);
    // The condition texts need the record's required levels, so without one the labels stay as
    // they are.
    if (fightable || !level) return;
    motengLevel_->setText(std::string("魔藤") + shown::count(level->needCirrusLevel) + "级");
    roleLevel_->setText(std::string("训练师") + shown::count(level->needRoleLevel) + "级");
}

void Vey_NodeHomeMotengDetail::onFightClick() {
    const Vey_HomeCirrusData* level = motengLevelAt(position_);
    // Checked before the previous level, so a player who fails both tests is told about the level
    // requirement.
    if (!open_) return Zan_Message::showMessage("未达到等级要求！");
    if (level && level->isWin == MotengState::previousUnconquered)
        return Zan_Message::showMessage("上一个关卡未解锁！");
    Vey_HomeLandManager::getInstance()->cs_home_cirrus_fight(position_ + 1);
    // Comes last, because the window may be destroyed once its parent lets go of it, and position_
    // is still needed for the request.
    removeFromParent();
}
