/*
 * Lets the player pick a difficulty on a turning ring and then enter the run. A tap on the battle
 * button goes through a confirmation if no difficulty is fixed yet, then to start(), which either
 * opens the stage at once or asks the server and leaves the rest to the arrival of HronRunState.
 * difficulty_ is the choice on this screen, while the star in the shared record is the one the run
 * is played with. Redraws switch between the countdown and the standing.
 */
#include "Game/pve/view/huarong/Zan_LayerHuaRong.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/view/enchant/Zan_LayerCireCleChange.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/pve/data/HuaRongRules.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/huarong/Zan_NodeHuaRong.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

struct Figure {
    uint16_t typeID;
    int form;
};
/// By difficulty.
constexpr Figure figures[] = {{3130, 3}, {5020, 3}, {7220, 2}, {7280, 3}};

constexpr int framesPerTurn = 30;
constexpr int ruleType = 705;

}  // namespace

Zan_LayerHuaRong::Zan_LayerHuaRong() {
    loadLayout("ccbfiles/gui_main_huarong.ccbi");
    // Comes before buildCarousel, which starts the ring at difficulty_ - 1. select comes last,
    // because it dims the cards that buildCarousel collects.
    if (huaRongRun().isSelected) difficulty_ = knownStar(huaRongRun().star);
    buildCarousel();
    select(difficulty_);

    redrawOn({HronOpenInfo::id, HronClosedInfo::id});
    onArrival({HronRunState::id}, [this] {
        Zan_Message::removeALLMessage();
        showStage();
    });
    onArrival({HronStopped::id}, [this] {
        stopped_ = true;
        dirty();
    });
    listen<HronStartRefused>([](const auto& reply) {
        Zan_Message::removeALLMessage();
        Zan_Message::showResultBox("探险失败", hronStartFailures, reply.result);
    });
    listen<HronSelectResult>([this](const auto& reply) {
        if (reply.result != 1) return;
        // fixDifficulty noted the choice when the request went out; it becomes the run's star on
        // result 1 and stays as it was on any other. Once it is fixed, the ring must not turn any
        // more.
        huaRongRun().star = huaRongRun().selectedDiffcult;
        carousel_->setTouchEnabled(false);
    });
}

void Zan_LayerHuaRong::bind(LayoutBinder& layout) {
    HuaRongWindow::bind(layout);
    layout.member("m_pNodeActive", active_);
    layout.member("m_pNotActive", notActive_);
    layout.member("m_pTimeStart", timeLeft_);
    layout.member("m_pTTFGoOn", goOn_);
    layout.member("m_pNormal", noRun_);
    layout.member("m_pGerCard", card_);
    layout.members("node{}", marks_);
    layout.members("star{}", stars_, 0);
    layout.button("onBattleClick", &Zan_LayerHuaRong::onBattleClick);
    layout.button("onRankClick", [this] { askForRanking(); });
    layout.button("onDetailClick", [this] { pushLayer(make<Vey_LayerFunctionRule>(ruleType), Push::onTop); });
}

void Zan_LayerHuaRong::buildCarousel() {
    std::vector<Ref<Node>> nodes;
    for (const auto& [typeID, form] : figures) {
        const Ref<Node> figure = loadResource("ccbfiles/obj_role_creat_pet.ccbi");
        // Stopping at the first failure, and not skipping it, keeps tags and figures in step: tag
        // 2 stays the third figure.
        if (!figure) break;
        if (const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeID))
            NSGameHelper::setSpriteFrame(card_, kind->getGerCard(form));
        // Counts from 0; the carousel's callback adds 1 to turn it back into a difficulty.
        figure->setTag(static_cast<int>(nodes.size()));
        nodes.push_back(figure);
        // Each loadResource binds card_ anew, so this figure's sprite has to be kept before the
        // next one is read.
        cards_.emplace_back(card_.get());
    }

    const Point left = toLocal(marks_[0]->toWorld({}));
    const Point front = toLocal(marks_[1]->toWorld({}));
    const Point right = toLocal(marks_[2]->toWorld({}));
    // The front mark lies half the ellipse's height away from the ends. With the ends at (100,
    // 300) and (540, 300) and the front at height 260, the ring is 440 wide and 80 high.
    const Size ellipse{right.x - left.x, 2 * std::abs(right.y - front.y)};
    const Size cell = nodes.empty() ? Size{} : nodes.front()->getContentSize();
    auto* carousel = addChild(make<Zan_LayerCireCleChange>(ellipse, cell, difficulty_ - 1, nodes));
    carousel->setPosition(Point{getContentSize().center().x, front.y} - carousel->getContentSize().center());
    carousel->setSpeed(framesPerTurn);
    carousel->setCallBack(guarded(this, [this](Node* chosen) { select(knownStar(chosen->getTag() + 1)); }));
    if (huaRongRun().isSelected) carousel->setTouchEnabled(false);
    carousel_ = carousel;
}

// For difficulty 3 the third card is fully opaque, the others are dimmed, and the first three
// stars show.
void Zan_LayerHuaRong::select(uint8_t difficulty) {
    constexpr uint8_t dimmed = 128;
    difficulty_ = difficulty;
    for (size_t index = 0; index < cards_.size(); ++index)
        cards_[index]->setOpacity(index + 1 == difficulty ? 255 : dimmed);
    for (size_t index = 0; index < stars_.size(); ++index) stars_[index]->setVisible(index < difficulty);
}

void Zan_LayerHuaRong::onResetWnd() {
    const Zan_EventData2& run = huaRongRun();
    const bool open = run.beginTime <= 0;
    // A run can be resumed if the event is open, a floor has been reached and the last fight did
    // not end the run.
    const bool mayGoOn = open && run.curDungeonNum != 0 && run.lastFightResult == Zan_EventData2::mayGoOn;
    active_->setVisible(open);
    notActive_->setVisible(!open);
    goOn_->setVisible(mayGoOn);
    noRun_->setVisible(!mayGoOn);
    if (open) {
        countdown_.stop();
        showStanding();
    } else {
        floorsPassed_->setText("");
        // Above 0, beginTime is the wait until the event opens. When it has run down, the event's
        // info is asked for again, and the news that it is open or closed redraws the screen.
        countdown_.start(run.beginTime, *timeLeft_,
                         [](PhaseCountdown::Attempt) { Zan_EventManager::getInstance()->cs_hron_info(); });
    }
    if (stopped_) showEndBox(timeOverText(run, "探险"), goToWorldHub);
}

// Starting

void Zan_LayerHuaRong::onBattleClick() {
    // The box would ask for the difficulty that the ring is leaving, and the stars change behind it.
    if (carousel_ && carousel_->isTurning()) return;
    // Placed after the test above, so that a tap ignored during a turn does not use up the
    // tutorial step.
    completeOpenTutorialStep();
    if (huaRongRun().isSelected) return start();
    // asked keeps the difficulty that the text names, so the one confirmed is the one sent,
    // whatever difficulty_ has become by then.
    Zan_Message::showConfirm({.title = getText("10000116"),
                              .text = format(getText("30000081"), difficulty_),
                              .ok = getText("10000088"),
                              .cancel = getText("10000099"),
                              .onOk = guarded(this, [this, asked = difficulty_] { fixDifficulty(asked); })});
}

void Zan_LayerHuaRong::fixDifficulty(uint8_t difficulty) {
    // Has to be set before the reply comes, since the handler of HronSelectResult copies it into
    // the run's star.
    huaRongRun().selectedDiffcult = difficulty;
    Zan_EventManager::getInstance()->cs_hron_select(difficulty);
    start();
}

void Zan_LayerHuaRong::start() {
    if (isRankingOpen()) return;
    // A floor other than 0 means that the run is already in the record, so no request is needed.
    // Otherwise the wait stays up until HronRunState or HronStartRefused takes it down.
    if (huaRongRun().curDungeonNum != 0) return showStage();
    Zan_Message::showWait();
    Zan_EventManager::getInstance()->cs_hron_info_on();
}

// The stage screen puts up any pass reward that is waiting.
void Zan_LayerHuaRong::showStage() {
    replaceLayer(make<Zan_NodeHuaRong>(), BackStack::drop);
}
