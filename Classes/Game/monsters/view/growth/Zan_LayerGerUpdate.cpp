/*
 * Feeds chosen monsters to a target, previews the levels gained and plays the climb afterwards.
 * uid_ is the target and food_ holds the chosen uids; in team mode the pager runs through the
 * line-up, and the page on show decides the target. A redraw passes from onResetWnd() through
 * moveIndex() and setGerUid() to reloadData(), which also serves alone when just the food changes.
 * cs_ger_eat() sends the request and sets eating_, which holds back redraws; sc_ger_eat() then
 * starts the effects and the climb and empties the food. Until the climb ends, shownLevel_ trails
 * the monster's real level.
 */
#include "Game/monsters/view/growth/Zan_LayerGerUpdate.h"

#include "Common/Lookup.h"
#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/GerDetailRules.h"
#include "Game/monsters/data/LineUpPlaces.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer1.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/monsters/view/list/Zan_NodeGerList.h"
#include "Game/monsters/view/list/Zan_NodeUpdateGerList.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

constexpr float longWaitSeconds = 600;
constexpr float fillSeconds = 0.2f;
constexpr auto atTrainersLevel = "精灵等级不能大于训练师等级。";

int trainerLevel() {
    return Zan_RoleData::getInstance()->getLevel();
}

float levelPercent(const GerData& monster) {
    return gerExpPercent(Zan_GerManager::getInstance()->tables(), monster.level, monster.exp);
}

GerIds teamMonsters() {
    GerIds uids;
    // The places are held in a named variable because the loop walks one of their members; a
    // temporary there could be destroyed before the loop runs.
    for (const LineUpPlaces places = LineUpPlaces::ofPlayer(); const auto& place : places.occupied)
        uids.push_back(place.gerID);
    return uids;
}

}  // namespace

// Only uid 0 is turned away here; a uid whose monster is gone is dealt with when the window draws.
Ref<Zan_LayerGerUpdate> Zan_LayerGerUpdate::create(uint64_t uid, From from) {
    return uid != 0 ? make<Zan_LayerGerUpdate>(uid, from) : nullptr;
}

Zan_LayerGerUpdate::Zan_LayerGerUpdate(uint64_t uid, From from)
    : GerGrowthWindow(uid),
      teamMode_(from == From::team),
      headerWasVisible_(Vey_FunctionMainWnd::getRoleInfoPanelVisable()) {
    loadLayout("ccbfiles/gui_enhance_gerlevel.ccbi");
    // The burst stays still until changeLevel() restarts it.
    levelBurst_->stop();
    pager_.setOnPageChanged([this](int page) { moveIndex(page); });
    listen(&Zan_LayerGerUpdate::sc_ger_eat);
}

void Zan_LayerGerUpdate::bind(LayoutBinder& layout) {
    layout.member("m_pGerName", name_);
    layout.member("m_pTextLevel", level_);
    layout.member("m_pTextAttack", attack_);
    layout.member("m_pTextLife", life_);
    layout.member("m_pTextExp", gain_);
    layout.member("m_pTextNextExp", nextExp_);
    layout.member("m_pExpBar", bar_);
    layout.member("parLevelUp", levelBurst_);
    layout.member("m_pParticLight", light_);
    layout.member("m_pEffect", effect_);
    layout.member("m_pNodeScroller", pageArea_);
    layout.member("m_pSpLeft", leftArrow_);
    layout.member("m_pSpRight", rightArrow_);
    layout.members("m_pGer{}", slots_);
    layout.members("par{}", slotEffects_);
    layout.member("m_pUpdateBt", devour_);
    layout.member("m_pCollect", autoAdd_);
    layout.button("onListClick", &Zan_LayerGerUpdate::onListClick);
    layout.button("onChangeGer", &Zan_LayerGerUpdate::onChangeGer);
    layout.button("onCloseClick", &Zan_LayerGerUpdate::close);
    layout.button("onUpdateClick", &Zan_LayerGerUpdate::onUpdateClick);
    layout.button("onAutoUpdateClick", &Zan_LayerGerUpdate::onAutoUpdateClick);
}

// The header's earlier visibility was noted in the constructor, before it is hidden here. close()
// restores it, while onExit() brings back the command bar.
void Zan_LayerGerUpdate::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    setCommandBarVisible(false);
}

void Zan_LayerGerUpdate::onExit() {
    setCommandBarVisible(true);
    Zan_LayerWindow::onExit();
}

void Zan_LayerGerUpdate::close() {
    completeOpenTutorialStep();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(headerWasVisible_);
    onCloseClick();
}

// The target

void Zan_LayerGerUpdate::readLoadGer(uint64_t uid) {
    uid_ = uid;
    // Team mode can be lost here but not regained: once a target outside the line-up is chosen,
    // the window stays with single pages.
    teamMode_ = teamMode_ && contains(teamMonsters(), uid);
    dirty();
}

void Zan_LayerGerUpdate::onCollectionChanged() {
    // A vanished target empties the window even while a request is under way.
    if (!getGerData()) return readLoadGer(0);
    // The food of a request under way, and the level that climbs after it, stay on show until its end.
    if (!eating_) dirty();
}

void Zan_LayerGerUpdate::onResetWnd() {
    // Team mode pages through the whole line-up; otherwise there is one page for the target, or
    // none when it is gone.
    pages_ = teamMode_ ? teamMonsters() : getGerData() ? GerIds{uid_} : GerIds{};
    // The page maker keeps its own copy of the list, so it does not depend on pages_, which the
    // next redraw replaces.
    pager_.show(pageArea_, pages_.size(), [pages = pages_](int page) {
        return Zan_NodeGerCard::create(pages[static_cast<size_t>(page)]);
    });
    pager_.getTable()->setTouchEnabled(teamMode_);
    const auto found = std::ranges::find(pages_, uid_);
    // A target that is not among the pages falls back to page 0, and moveIndex() then makes that
    // page's monster the target.
    const int page = found == pages_.end() ? 0 : static_cast<int>(found - pages_.begin());
    pager_.setPage(page);
    // Called directly, so the figures are redrawn whether or not setPage() reports a change of
    // page.
    moveIndex(page);
}

// Of three pages, page 0 shows just the right arrow and page 2 just the left. A page outside the
// list gives uid 0, which leaves the window without a target.
void Zan_LayerGerUpdate::moveIndex(int page) {
    leftArrow_->setVisible(page > 0);
    rightArrow_->setVisible(page + 1 < pager_.getCount());
    const uint64_t* uid = elementAt(pages_, page);
    setGerUid(uid ? *uid : 0);
}

bool Zan_LayerGerUpdate::setGerUid(uint64_t uid) {
    uid_ = uid;
    // A climb still running belongs to the former target; its remaining steps would call
    // changeLevel() for the new one.
    bar_->stopAllActions();
    bar_->setPercentage(0);
    // Bare captions come first, so that nothing of the former monster remains when there is no
    // target to fill them.
    name_->setText(" ");
    level_->setText("等级：");
    attack_->setText("攻击：");
    life_->setText("生命：");
    nextExp_->setText("下级需要经验：");
    const GerData* target = getGerData();
    if (target) showGer(*target);
    reloadData();
    return target != nullptr;
}

void Zan_LayerGerUpdate::showGer(const GerData& target) {
    NSGameHelper::setNameByStar(name_, Zan_GerManager::getInstance()->getGerRealName(uid_),
                                target.getTemplateStar());
    // reloadShow() starts its climb from this level.
    shownLevel_ = target.level;
    bar_->setPercentage(levelPercent(target));
    showNextExp(target);
}

void Zan_LayerGerUpdate::showNextExp(const GerData& target) {
    const uint64_t levelEnd = Zan_GerManager::getInstance()->getExpByLevel(target.level);
    // The subtraction is unsigned, so exp is capped first. With a level end of 500, exp of 380
    // leaves 120, and exp of 620 leaves 0 instead of wrapping round to a huge number.
    nextExp_->setText(std::string("下级需要经验：") +
                      shown::count(levelEnd - std::min(levelEnd, target.exp)));
}

// The food

bool Zan_LayerGerUpdate::addData(uint64_t uid) {
    // A full list refuses even a uid it already holds. Below the limit a duplicate is answered
    // with true but not stored twice.
    if (food_->size() >= mostGerFood) return false;
    if (!contains(*food_, uid)) food_->push_back(uid);
    return true;
}

void Zan_LayerGerUpdate::reloadData() {
    // The target must not eat itself, and food may have left the store since it was picked. This
    // comes first because the slots, the gain and the preview below all read the list.
    std::erase_if(*food_, [this](uint64_t uid) {
        return uid == uid_ || !Zan_GerManager::getInstance()->isGerExist(uid);
    });
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        slots_[slot]->removeAllChildren();
        if (slot < food_->size()) addCentered(*slots_[slot], Zan_NodeGer1::create((*food_)[slot]));
    }
    const int64_t gain = previewFoodExp(*food_);
    gain_->setText(std::string("可获取经验：") + shown::count(gain));

    const GerData* target = getGerData();
    // At the trainer's level both buttons only say so.
    for (Button* button : {devour_.get(), autoAdd_.get()})
        button->setGreyed(target && target->level >= trainerLevel());
    if (!target) return;
    const GerTemplete& kind = *target->getTemplete();
    const uint16_t rank = target->quallity, now = target->level;
    // The trainer's level goes in as the limit of the preview.
    const uint16_t then = levelWithExp(*target, static_cast<uint64_t>(gain), trainerLevel());
    level_->setText(format("等级：%u -> %u", now, then));
    attack_->setText(format("攻击：%u -> %u", kind.attackAt(now, rank), kind.attackAt(then, rank)));
    life_->setText(format("生命：%llu -> %llu", kind.hpAt(now, rank), kind.hpAt(then, rank)));
}

void Zan_LayerGerUpdate::onListClick() {
    pushLayer(make<Zan_NodeUpdateGerList>(food_, uid_), Push::inPlace);
}

void Zan_LayerGerUpdate::onChangeGer() {
    // The food was chosen for the present target, so it is dropped before another one can be
    // picked.
    food_->clear();
    reloadData();
    pushLayer(Zan_NodeGerList::create(GerRowType::levelUpTarget), Push::inPlace);
}

/// What both buttons begin with. Null when the tap comes to nothing.
const GerData* Zan_LayerGerUpdate::targetOfTap() {
    // A tap while the pager is being dragged is dropped without a message and does not count for
    // the tutorial.
    if (pager_.getTable()->isDragging()) return nullptr;
    completeOpenTutorialStep();
    const GerData* target = getGerData();
    if (!target) Zan_Message::showMessage("请选择需要升级的精灵。");
    return target;
}

void Zan_LayerGerUpdate::onAutoUpdateClick() {
    const GerData* target = targetOfTap();
    if (!target) return;
    if (food_->size() >= mostGerFood) return Zan_Message::showMessage(getText("20000196"));
    const auto gain = static_cast<uint64_t>(previewFoodExp(*food_));
    // The food already chosen may be enough: under a trainer of level 30, a monster of level 28
    // whose food lifts it to 30 takes no more. max() keeps the monster's own level in the
    // comparison should the foreseen one be lower.
    if (std::max(target->level, levelWithExp(*target, gain, trainerLevel())) >= trainerLevel())
        return Zan_Message::showMessage(atTrainersLevel);
    choosing_ = Zan_Message::showWait(longWaitSeconds);
    // The choosing runs as an action and not inside the tap, so that the wait can come up first.
    runAction(engine::actions::call([this] { autoAdd(); }));
}

void Zan_LayerGerUpdate::autoAdd() {
    Zan_Message::remove(choosing_);
    const GerData* target = getGerData();
    if (!target) return;
    // Growth of the list is the sign that food was found; without it the player is offered the way
    // to the shop.
    const size_t before = food_->size();
    addFoodAutomatically(*food_, *target, trainerLevel());
    if (food_->size() > before) return reloadData();
    const auto goShopping = [this] {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::shop, this);
    };
    Zan_Message::showConfirm({.title = "材料不足",
                              .text = "主人,能量块不足，我们去道具商城购买吧。",
                              .ok = "前往",
                              .cancel = "取消",
                              .onOk = guarded(this, goShopping)});
}

// Eating

void Zan_LayerGerUpdate::onUpdateClick() {
    // The checks stop at the first that fails, each with its own message. Precious food then asks
    // for a confirmation, which leads to the same cs_ger_eat() as the direct way.
    const GerData* target = targetOfTap();
    if (!target) return;
    if (food_->empty()) return Zan_Message::showMessage("请先选择被吞噬的精灵。");
    if (target->level >= trainerLevel()) return Zan_Message::showMessage(atTrainersLevel);
    if (Vey_ComposeMgr::getInstance()->isInMirror(uid_)) return Zan_Message::showMessage(getText("50000083"));
    if (!hasPreciousFood(*food_)) return cs_ger_eat();
    Zan_Message::showConfirm({.title = "消耗提示",
                              .text = "训练师，消耗精灵中包含了3星以上的精灵，您是否需要继续？",
                              .ok = "继续",
                              .cancel = "取消",
                              .onOk = guarded(this, &Zan_LayerGerUpdate::cs_ger_eat)});
}

void Zan_LayerGerUpdate::cs_ger_eat() {
    // A confirmation may be answered late, when the target or the food has already gone.
    if (!getGerData() || food_->empty()) return;
    logInfo("go update");
    // Set before the request goes out, so that store changes arriving before the reply do not
    // redraw the window.
    eating_ = true;
    Zan_Message::showWait(longWaitSeconds);
    Zan_GerManager::getInstance()->cs_ger_eat(uid_, *food_);
}

void Zan_LayerGerUpdate::sc_ger_eat(const GerEatResult& reply) {
    // The order counts: playDevouring() reads the size of the food before it is cleared, and
    // reloadShow() starts from the old shownLevel_. reloadData() then refreshes the figures
    // without stopping the bar, as setGerUid() would. The food is emptied after a refusal too.
    eating_ = false;
    if (reply.result == gerResultOk) {
        Zan_Message::removeALLMessage();
        playDevouring();
    }
    if (const GerData* target = getGerData()) reloadShow(*target);
    food_->clear();
    reloadData();
}

void Zan_LayerGerUpdate::playDevouring() {
    // Effects light up just on the slots that held food.
    for (size_t slot = 0; slot < slotEffects_.size(); ++slot)
        slotEffects_[slot]->setVisible(slot < food_->size());
    light_->setVisible(true);
    effect_->setVisible(true);
    timelines()->play("par1");
}

void Zan_LayerGerUpdate::reloadShow(const GerData& target) {
    using namespace engine::actions;
    showNextExp(target);
    bar_->stopAllActions();
    const float percent = levelPercent(target);
    const int level = std::min<int>(target.level, maxGerLevel);
    // No level was gained, so one move of the bar is enough.
    if (level <= shownLevel_) {
        shownLevel_ = level;
        bar_->runAction(progressTo(fillSeconds, percent));
        return;
    }
    // From level 5 to level 7 at 40 percent the bar fills to 100, then runs 0 to 100 and calls
    // changeLevel() for 6, then runs 0 to 40 and calls it for 7: three fills of 0.2 seconds.
    std::vector<Ref<engine::Action>> steps{progressTo(fillSeconds, 100)};
    for (int reached = shownLevel_ + 1; reached <= level; ++reached) {
        steps.push_back(progressFromTo(fillSeconds, 0, reached < level ? 100 : percent));
        steps.push_back(call([this] { changeLevel(); }));
    }
    bar_->runAction(sequence(std::move(steps)));
}

void Zan_LayerGerUpdate::changeLevel() {
    const GerData* target = getGerData();
    if (!target) return;
    // Each call climbs one level, and the cap keeps the label from passing the monster's real
    // level.
    shownLevel_ = std::min<int>(shownLevel_ + 1, target->level);
    level_->setText(std::string("等级：") + shown::level(shownLevel_));
    levelBurst_->restart();
    playSound(Sound::gerLevelUp);
}
