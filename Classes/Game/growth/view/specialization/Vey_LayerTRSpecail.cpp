/*
 * Runs the window where the trainer learns or forgets a specialization. The player picks a title
 * and one of its details; both numbers count from 1 and together select the description on show.
 * Taps change selectedTitle_ and selectedDetail_ and mark the window for redrawing, while what is
 * learned and what forgetting costs are read from the trainer's data at each draw. Learning sends
 * its request at once, forgetting first checks the price and asks. A successful answer redraws and
 * plays an effect, which is hidden again when its timeline ends.
 */
#include "Game/growth/view/specialization/Vey_LayerTRSpecail.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

using Knob = Vey_NodeButtonTrSpecial;

constexpr Color learnedColor{0, 255, 0}, unlearnedColor{155, 158, 162}, tooDearColor{255, 0, 0};

constexpr std::array titleSelectors{"onWarterFlyClick", "onFireSuperClick", "onGrassStoneClick",
                                    "onThunderFightClick"};
constexpr std::array detailSelectors{"onControlClick", "onControl1Click", "onControl2Click",
                                     "onChangeClick",  "onChange1Click",  "onChange2Click"};

Vey_TrainerData& trainer() {
    return *Vey_TrainerData::getInstance();
}

bool isLearned(int title) {
    return trainer().getSpecailID() == specializationOfTitle(title);
}

// The number is kept in the button as its type, and showButtons reads it back to find out which
// title or detail the button stands for.
Ref<Knob> addButton(Node& holder, Knob::Kind kind, int number, std::function<void()> onTap) {
    const auto button = make<Knob>(kind);
    button->setButtonType(number);
    button->setCallBack(std::move(onTap));
    addCentered(holder, button);
    return button;
}

}  // namespace

Vey_LayerTRSpecail::Vey_LayerTRSpecail() {
    engine::loadSheet(table_.resource);
    // Opens on the learned title if there is one; otherwise selectedTitle_ keeps its initial
    // value.
    for (int title = 1; title <= specializationTitles; ++title) {
        if (isLearned(title)) selectedTitle_ = title;
    }
    setCommandBarVisible(false);
    loadLayout("ccbfiles/gui_main_role.ccbi");
    // Needs the layout loaded, since bind fills the holders the buttons are put into.
    addButtons();
    showEffect(nullptr);
    // Both timelines end here, so neither effect stays on screen after it has played.
    timelines()->setOnComplete([this] { showEffect(nullptr); });
    listen(&Vey_LayerTRSpecail::sc_trSpecial_clear);
    listen(&Vey_LayerTRSpecail::sc_trSpecial_select);
}

void Vey_LayerTRSpecail::bind(LayoutBinder& layout) {
    layout.members("m_pItems{}", titleHolders_);
    layout.members("m_pDetailItems{}", detailHolders_);
    layout.member("m_pChangeName", name_);
    layout.member("m_pChangeCondition", condition_);
    layout.member("m_pChangeEffect", effect_);
    layout.member("m_pChangeDiscribe", description_);
    layout.member("m_pNodeNotLearn", noneLearned_);
    layout.member("m_pNodHasLearn", thisLearned_);
    layout.member("m_pNodeLearnOther", otherLearned_);
    layout.member("m_pCostIcon", priceIcon_);
    layout.member("m_pCostNum", price_);
    layout.member("m_pNodeLearn", learnEffect_);
    layout.member("m_pNodeForget", forgetEffect_);
    // The number is raised before it is captured, so the first selector stands for title 1. It is
    // captured by value, as the counter is gone by the time of a tap.
    for (int title = 0; const char* selector : titleSelectors)
        layout.button(selector, [this, number = ++title] { selectTitle(number); });
    for (int detail = 0; const char* selector : detailSelectors)
        layout.button(selector, [this, number = ++detail] { selectDetail(number); });
    layout.button("onStudyClick",
                  [this] { trainer().cs_trSpecial_select(specializationOfTitle(selectedTitle_)); });
    layout.button("onForgetClick", &Vey_LayerTRSpecail::onForgetClick);
    layout.button("onCloseClick", &Vey_LayerTRSpecail::onCloseClick);
}

void Vey_LayerTRSpecail::addButtons() {
    for (int i = 0; i < specializationTitles; ++i)
        titles_[i] =
            addButton(*titleHolders_[i], Knob::Kind::title, i + 1, [this, i] { selectTitle(i + 1); });
    for (int i = 0; i < specializationDetails; ++i)
        details_[i] =
            addButton(*detailHolders_[i], Knob::Kind::detail, i + 1, [this, i] { selectDetail(i + 1); });
}

// Drawing

void Vey_LayerTRSpecail::onResetWnd() {
    showPrice();
    showButtons();
    showSelection();
}

void Vey_LayerTRSpecail::showButtons() {
    // The look tells whether the title is learned, and setIsSelect tells separately what the
    // player has picked. A button without a description in the table keeps what it showed before.
    const auto dress = [this](Knob& button, int32_t descriptionID, int title) {
        if (const Vey_TRDes* description = valueAt(table_.descriptions, descriptionID))
            button.setData(*description, isLearned(title) ? Knob::Look::selected : Knob::Look::normal);
    };
    for (const auto& button : titles_) {
        const int title = button->getButtonType();
        // For a title its number is also the id of its description, while a detail's id is worked
        // out from title and detail.
        dress(*button, title, title);
        button->setIsSelect(title == selectedTitle_);
    }
    for (const auto& button : details_) {
        const int detail = button->getButtonType();
        // All details share the look of the selected title, as a title is learned as a whole.
        dress(*button, detailDescriptionID(selectedTitle_, detail), selectedTitle_);
        button->setIsSelect(detail == selectedDetail_);
    }
}

// Exactly one of the three notes is visible. With title 2 learned and title 3 selected it is
// otherLearned_; going back to title 2 brings up thisLearned_ and turns the texts green.
void Vey_LayerTRSpecail::showSelection() {
    const bool learned = isLearned(selectedTitle_);
    const bool anyLearned = trainer().getSpecailID() != Specialization::none;
    noneLearned_->setVisible(!anyLearned);
    thisLearned_->setVisible(learned);
    otherLearned_->setVisible(anyLearned && !learned);
    for (Label* label : {condition_.get(), effect_.get(), description_.get()})
        label->setColor(learned ? learnedColor : unlearnedColor);

    const Vey_TRDes* detail =
        valueAt(table_.descriptions, detailDescriptionID(selectedTitle_, selectedDetail_));
    // Without a description the former texts stay, though the notes and colours above have already
    // changed.
    if (!detail) return;
    name_->setText(detail->name);
    condition_->setText(detail->condition);
    effect_->setText(detail->effect);
    // The text depends on the player's level, so it is put together at each draw.
    description_->setText(describeDetail(*detail, Zan_RoleData::getInstance()->getLevel()));
}

void Vey_LayerTRSpecail::showPrice() {
    const auto price = ForgettingPrice::of(trainer().getCost());
    // The price is either a monster or an item, and each kind has its own function to draw the
    // icon. The icon is hidden when that function reports failure.
    const auto dress = price.costKind == ForgettingPrice::Kind::monster
                           ? NSGameHelper::setMonsterIconDetailByTid
                           : NSGameHelper::setItemIconDetailByTid;
    priceIcon_->setVisible(dress(price.costID, 0, {.picture = priceIcon_}));
    price_->setText(shown::count(price.costNum));
    price_->setColor(price.costAffordable() ? colors::white : tooDearColor);
}

/// Null shows neither.
void Vey_LayerTRSpecail::showEffect(const Node* effect) {
    // Shows the given effect and hides the other, so the two are never visible together.
    for (Node* each : {learnEffect_.get(), forgetEffect_.get()}) each->setVisible(each == effect);
}

// Taps and replies

void Vey_LayerTRSpecail::selectTitle(int title) {
    // std::exchange stores the new title and returns the old one. Going from title 2, detail 4 to
    // title 3 lands on detail 1, while tapping title 2 again keeps detail 4 and draws nothing.
    if (std::exchange(selectedTitle_, title) != title) selectDetail(1);
}

void Vey_LayerTRSpecail::selectDetail(int detail) {
    selectedDetail_ = detail;
    dirty();
}

void Vey_LayerTRSpecail::onForgetClick() {
    // The price is worked out again at the tap, so the check goes by what the player owns now and
    // not by the last draw.
    const auto price = ForgettingPrice::of(trainer().getCost());
    if (!price.costAffordable())
        return Zan_Message::showMessage(
            format("遗忘当前专精需要消耗%d%s,但是不足", price.costNum, price.name()));
    // Nothing is sent until the player agrees; cancelling leaves the specialization as it is.
    Zan_Message::showConfirm(
        {.title = "遗忘",
         .text = format("遗忘当前专精需要消耗%d%s,是否遗忘", price.costNum, price.name()),
         .cancel = "取消",
         .onOk = [] { trainer().cs_trSpecial_clear(); }});
}

void Vey_LayerTRSpecail::onCloseClick() {
    popLayer(Reset::yes);
    // Brings back the bar that the constructor hid.
    setCommandBarVisible(true);
}

void Vey_LayerTRSpecail::sc_trSpecial_select(const TrSpecialSelectResult& reply) {
    Zan_Message::removeALLMessage();
    // A refusal shows a message and leaves the window as drawn.
    if (reply.result != trSpecialSuccess) return Zan_Message::showMessage("没有这个属性");
    dirty();
    // The effect's node has to be visible before its timeline starts, as showEffect(nullptr) hid
    // it earlier.
    showEffect(learnEffect_);
    timelines()->play("learn");
}

void Vey_LayerTRSpecail::sc_trSpecial_clear(const TrSpecialClearResult& reply) {
    // Redraws on failure as well, so the window matches the trainer's data either way; only a
    // success plays the effect.
    dirty();
    if (reply.result != trSpecialSuccess) return;
    showEffect(forgetEffect_);
    timelines()->play("forget");
}
