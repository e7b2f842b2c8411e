/*
 * Shows the emperor with his team and the sign-in boxes, and turns taps into requests. The
 * handlers of the replies mark the window dirty, and onResetWnd then redraws the showcase and the
 * boxes from what the managers hold. The team does not come with the sign-in state: fetchTeam asks
 * for it, waits for one reply and has the window redrawn. monsters_ and shown_ tie the drawing to
 * the taps, since the end of the animation moves shown_ on and onGerClicked opens the monster it
 * stands at. Pop-ups go through host(), so the same code serves as a page and as a window.
 */
#include "Game/events/view/emperor/Zan_LayerEventEmperor.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/Vey_SpriteKingInterface.h"
#include "Game/events/data/EmperorRules.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"
#include "Game/monsters/data/TeamDetail.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/raceKing.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

/// Whoever holds the previous figure.
constexpr int figureTag = 10;
// Given to both viewMonster and blockTouches in onGerClicked, so the two waits have the same
// length.
constexpr float compareWaitSeconds = 30;

Vey_SpriteKingInterface* emperor() {
    return findEntrance<Vey_SpriteKingInterface>();
}

const Zan_MoneySignEmperor& signIn() {
    return Zan_MoneyEevntManager::getInstance()->getSignEmperor();
}

}  // namespace

Zan_LayerEventEmperor::Zan_LayerEventEmperor(Frame frame) {
    if (frame == Frame::window) {
        loadLayout("ccbfiles/gui_event_king.ccbi");
        const Ref<Node> page = loadResource("ccbfiles/obj_event_king1.ccbi");
        // In a window the animation belongs to the nested page, so its timelines are taken from
        // there and not from the layer's own layout. showShowcase can then use showcase_ in the
        // same way for both frames.
        showcase_ = Timelines::of(page);
        addCentered(*page_, page);
    } else {
        loadLayout("ccbfiles/obj_event_king1.ccbi");
        showcase_ = timelines();
    }
    kingFile_->setVisible(false);
    onArrival({ActivitySignEmperorReply::id}, [this] { onEmperorInfo(); });
    listen<ActivitySignUpResult>([this](const auto& reply) { onSignedIn(reply); });
    listen<ActivitySignRewardResult>([this](const auto& reply) { onBoxOpened(reply); });
    // Opened as a page of the all-events screen, it has not seen the emperor's team yet.
    if (const uint32_t king = raceKingID(); signIn().getIsHasEmperor() && king != emperor()->getKingID())
        fetchTeam(king);
}

void Zan_LayerEventEmperor::bind(LayoutBinder& layout) {
    layout.members("m_pImageKingbox{}", boxes_);
    layout.member("m_pRoleName", roleName_);
    layout.member("m_pNodeKingName", kingName_);
    layout.member("m_pGerNameTTF", gerName_);
    layout.member("m_pGerLevelTTF", gerLevel_);
    layout.member("m_pGerAttackTTF", gerAttack_);
    layout.member("m_pGerHPTTF", gerHp_);
    layout.member("m_pGerFightTTF", gerFight_);
    layout.member("m_pGerSprite", gerSprite_);
    layout.member("m_pKingFile", kingFile_);
    layout.member("m_pNoKingNode", noKing_);
    layout.member("m_pGerNode", gerNode_);
    layout.member("m_pKingNode", kingNode_);
    layout.member("m_pMenuGer", menuGer_);
    layout.member("m_pNodeSpriteKing", spriteKing_);
    layout.member("kingPage", page_);
    layout.otherMembers(
        [](std::string_view name, Node*) { logInfo("{}", format("KingVeriablename:%s", name)); });
    layout.button("onCloseClick", [] { NSGameFunction::CCFunctionInterface::goFunctionHome(); });
    layout.button("onRuleClick", &Zan_LayerEventEmperor::onRuleClick);
    layout.button("onBegClick", &Zan_LayerEventEmperor::onBegClick);
    layout.button("onGerClicked", &Zan_LayerEventEmperor::onGerClicked);
    layout.button("onGoPerfectRaceClicked", &Zan_LayerEventEmperor::onGoPerfectRaceClicked);
}

// Drawing

void Zan_LayerEventEmperor::onResetWnd() {
    showShowcase();
    const Zan_MoneySignEmperor& sign = signIn();
    kingName_->setVisible(sign.getIsHasEmperor());
    if (sign.getIsHasEmperor()) roleName_->setText(sign.emperorName);
    showBoxes();
}

// Rebuilds the showcase from nothing at each redraw, whatever caused it, so a sign-in reply also
// sets the show back to the first monster.
void Zan_LayerEventEmperor::showShowcase() {
    const Vey_SpriteKingInterface* king = emperor();
    monsters_.clear();
    // Comes before the early return below, so a redraw neither puts a second figure over the first
    // nor leaves the old one standing beside an empty team.
    if (Node* figure = kingNode_->getChildByTag(figureTag)) figure->removeFromParent();
    // A monster whose template is missing has nothing to show.
    for (const GerData& monster : king->getGerArray()) {
        // The list is a filtered copy, and shown_ counts in it: a team of six with one template
        // missing gives places 0 to 4, which need not match the places in the team.
        if (monster.getTemplete()) monsters_.push_back(monster);
    }
    if (monsters_.empty()) {
        noKing_->setVisible(true);
        showcase_->setOnComplete(nullptr);
        spriteKing_->setVisible(false);
        gerNode_->setVisible(false);
        return;
    }
    // The new team may be shorter than the last one, so an old place could lie past its end.
    shown_ = 0;
    resetGerDtl(monsters_.front());
    gerNode_->setVisible(true);
    // onGerAnimationOver swaps the details but does not call play, so the cycle goes on only as
    // long as general_show itself completes again and again.
    showcase_->setOnComplete([this] { onGerAnimationOver(); });
    showcase_->play("general_show");
    const Ref<Node> figure =
        loadResource(king->getIsMale() ? "ccbfiles/obj_king_male.ccbi" : "ccbfiles/obj_king_female.ccbi");
    // Without a figure the rest of the showcase still appears.
    if (figure) {
        // The tag is how the next redraw finds this figure and takes it away.
        figure->setTag(figureTag);
        addCentered(*kingNode_, figure);
    }
    spriteKing_->setVisible(true);
    noKing_->setVisible(false);
}

void Zan_LayerEventEmperor::showBoxes() {
    const Vey_SpriteKingInterface* king = emperor();
    for (int day = 1; day <= emperorBoxCount; ++day) {
        // Days count from 1 and boxes from 0: day 1 is boxes_[0] and day 5 is boxes_[4].
        // emperorBoxCount must therefore not exceed the size of boxes_.
        MenuItem* box = boxes_[day - 1];
        const KingBoxLook look = kingBoxLook(signIn(), day);
        // With no frame for this state the box keeps its present picture, but it is still enabled
        // or disabled below.
        if (const engine::SpriteFrame* frame =
                king->getSpriteFameFromDay(static_cast<uint16_t>(day), look.state))
            NSGameHelper::setMenuItemImage4AllState(box, frame->getName());
        box->setEnabled(look.enabled);
    }
}

void Zan_LayerEventEmperor::resetGerDtl(const GerData& monster) {
    const GerTemplete* kind = monster.getTemplete();
    if (!kind) return;
    // Ten steps of quality share a card, counted from 1: quality 7 gives card 1, and 25 gives 25 /
    // 10 + 1 = 3.
    NSGameHelper::setSpriteFrame(gerSprite_, kind->getGerCard(monster.quallity / 10 + 1));
    gerName_->setText(Zan_GerManager::getInstance()->getGerRealName(monster.typeID, monster.quallity));
    NSGameHelper::setColorByStar(gerName_, kind->star);
    gerAttack_->setText(shown::count(monster.attack));
    gerHp_->setText(shown::count(monster.hpMax));
    gerFight_->setText(shown::count(monster.fightPower));
    gerLevel_->setText(shown::level(monster.level));
}

void Zan_LayerEventEmperor::onGerAnimationOver() {
    // Keeps the remainder below from dividing by zero. With three monsters shown_ runs 0, 1, 2 and
    // then 0 again.
    if (monsters_.empty()) return;
    shown_ = (shown_ + 1) % monsters_.size();
    resetGerDtl(monsters_[shown_]);
}

// Taps

void Zan_LayerEventEmperor::onRuleClick() {
    logInfo("Zan_LayerEventEmperor::onRuleClick");
    // The tap is dropped while a pop-up is open, so quick taps do not stack several rule windows.
    if (!host().getSubLayer()) host().pushLayer(kingRuleWindow(), Push::onTop);
}

void Zan_LayerEventEmperor::onBegClick() {
    if (host().getSubLayer()) return;
    if (!signIn().getIsHasEmperor()) return Zan_Message::showMessage(getText("50000068"));
    // Nothing is drawn here; the rewards appear in onSignedIn once the reply reports success.
    Zan_MoneyEevntManager::getInstance()->cs_activity_sign_up();
}

void Zan_LayerEventEmperor::onGetRewardClick() {
    Zan_MoneyEevntManager::getInstance()->cs_activity_sign_up();
}

void Zan_LayerEventEmperor::clickActive() {
    if (!host().getSubLayer()) Zan_MoneyEevntManager::getInstance()->cs_activity_sign_get_reward();
}

void Zan_LayerEventEmperor::onGerClicked() {
    // Covers the empty team too, as shown_ is then at least the size of 0.
    if (shown_ >= monsters_.size()) return;
    Vey_SpriteKingInterface* king = emperor();
    king->SocketRegist();
    // Takes the type and not shown_, because shown_ counts the filtered list and may differ from
    // the place in the team.
    king->viewMonster(monsters_[shown_].typeID, compareWaitSeconds);
    Zan_Message::blockTouches(compareWaitSeconds);
    king->cs_ger_view_other_dtl(king->getKingID(), 0);
}

void Zan_LayerEventEmperor::onGoPerfectRaceClicked() {
    // The race opens its window once it knows its step, whoever asked.
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::kingRace, this);
}

void Zan_LayerEventEmperor::onToGetReward() {
    // Runs from the pop-up's button, after the reply is gone, which is why onSignedIn keeps the
    // text in gains_.
    Zan_MessageList::showMessageDetail(gains_);
}

// Replies

void Zan_LayerEventEmperor::onEmperorInfo() {
    const uint32_t king = raceKingID();
    // King 0 is asked for each time, even if the stored ID is 0 too. Any other king is fetched
    // only when he differs from the stored one: with 7 in both places the window is just redrawn.
    if (king == 0 || king != emperor()->getKingID()) fetchTeam(king);
    dirty();
}

void Zan_LayerEventEmperor::fetchTeam(uint32_t king) {
    // Registering and listening both come before the request, so the handlers are in place when
    // the reply arrives.
    emperor()->SocketRegist();
    onArrival({GerViewOtherDtlReply::id}, [this] {
        // Listens for one reply only. onGerClicked sends the same request, and its reply would
        // otherwise redraw the window and set the showcase back to its first monster.
        stopListening(GerViewOtherDtlReply::id);
        dirty();
    });
    emperor()->cs_ger_view_other_dtl(king, 0);
}

void Zan_LayerEventEmperor::onSignedIn(const EmperorRewardResult& reply) {
    // Any result but 1 is dropped without a message, here and in onBoxOpened.
    if (reply.result != 1) return;
    dirty();
    const RewardValues values = emperorRewardValues(reply.rewards);
    gains_ = gainsList("恭喜主人获得%s * %d", values);
    const auto box = make<Zan_LayerRewardMore>(values);
    box->setTitle(getText("50000067"), Zan_LayerRewardMore::plainTitle);
    box->setButtonName("领取", true);
    box->setCallBack(guarded(this, [this] { onToGetReward(); }));
    host().pushLayer(box, Push::onTop);
}

void Zan_LayerEventEmperor::onBoxOpened(const EmperorRewardResult& reply) {
    if (reply.result != 1) return;
    dirty();
    host().pushLayer(make<Zan_LayerRewardMore>(emperorRewardValues(reply.rewards)), Push::onTop);
}

Zan_LayerWindow& Zan_LayerEventEmperor::host() {
    // Looked up at each call and not stored, because the layer has no parent yet in its
    // constructor. The checks for an open pop-up and the pushes must both use this host, or a
    // check would look at a different layer from the one that holds the pop-up.
    auto* screen = findAncestor<Zan_LayerAllEvent>();
    return screen ? static_cast<Zan_LayerWindow&>(*screen) : *this;
}
