/*
 * Builds the scrolling strip of chapters and keeps the number of attacks left up to date. Each
 * redraw throws the chapter nodes away and makes them anew from the stored list, then scrolls to
 * the chapter under way. Replies about chapters or the choice of one cause such a redraw, while an
 * attack or a purchase changes just the number. The nodes call back through canselChapterDundeon
 * to unmark the earlier choice.
 */
#include "Game/union/view/chapter/Zan_LayerUnionChapterMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "Game/union/view/chapter/Zan_NodeUnionChapterDungen.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int chapterRule = 408;

Zan_UnionChapterData& chapters() {
    return *Zan_UnionChapterData::getInstance();
}

}  // namespace

// The extra row covers the part of the view that rowsThatFit, a rounded-down number, leaves open.
// With 20 chapters and 5 rows that fit, a first locked chapter at position 3 gives max(6, 4) = 6
// chapters, and one at position 9 gives max(6, 10) = 10. The outer minimum keeps the result within
// the list.
size_t chaptersShown(const std::vector<family_instance_open_state>& chapters, int rowsThatFit) {
    const auto firstLocked = std::ranges::find(chapters, family_instance_open_state::locked,
                                               &family_instance_open_state::chapterStatus);
    if (firstLocked == chapters.end()) return chapters.size();
    const auto position = static_cast<size_t>(firstLocked - chapters.begin());
    return std::min(chapters.size(), std::max<size_t>(static_cast<size_t>(rowsThatFit) + 1, position + 1));
}

Zan_LayerUnionChapterMain::Zan_LayerUnionChapterMain() {
    loadLayout("ccbfiles/gui_union_chapter.ccbi");
    view_ = make<ScrollView>(content_->getContentSize(), engine::ScrollDirection::vertical);
    content_->addChild(view_);
    onArrival({FamilyfightInstanceOpenStateReply::id}, [this] { dirty(); });
    // A refused choice shows again the chapter that the server keeps.
    onArrival({FamilyfightSelectInstanceResult::id}, [this] {
        Zan_Message::removeALLMessage();
        dirty();
    });
    // The boss map is pushed on top of this window, so attacks made there must reach the number
    // shown here.
    onArrival({FamilyfightAttackBossResult::id}, [this] { showAttackTimes(); });
    listen<FamilyfightBuyAttackTimeResult>([this](const auto&) {
        Zan_Message::removeALLMessage();
        showAttackTimes();
    });
}

void Zan_LayerUnionChapterMain::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContent", content_);
    layout.member("m_pAttackTimes", attackTimes_);
    layout.button("onCloseClick", &Zan_LayerUnionChapterMain::onCloseClick);
    layout.button("onBuyAttackTimesClick", &Zan_LayerUnionChapterMain::askToBuyAttacks);
    layout.button("onRuleClicked", [] { showFunctionRule(chapterRule); });
}

void Zan_LayerUnionChapterMain::onResetWnd() {
    const std::vector<family_instance_open_state> list = chapters().getChapterArray();
    Node* strip = view_->getContainer();
    strip->removeAllChildren();
    nodes_.clear();
    // A node made just to be measured; its height serves for the whole strip, so the five styles
    // need the same height.
    const Size cell = make<Zan_NodeUnionChapterDungen>(1)->getNodeSize();
    const Size viewSize = view_->getContentSize();
    const int rows = cell.height > 0 ? static_cast<int>(viewSize.height / cell.height) : 0;
    const size_t shown = chaptersShown(list, rows);
    int target = 0;
    for (size_t i = 0; i < shown; ++i) {
        // Styles run from 1 to 5 and repeat, so the sixth chapter has style 1 again.
        auto node = make<Zan_NodeUnionChapterDungen>(static_cast<int>(i % styleCount) + 1);
        node->setObject(list[i], static_cast<int>(i) + 1);
        strip->addChild(node, {}, static_cast<int>(i));
        node->setPosition({0, static_cast<float>(i) * cell.height});
        // Stays 0, the first chapter, when none is current; if several were, the last would win.
        if (list[i].isCurrent()) target = static_cast<int>(i);
        nodes_.push_back(node);
    }
    const float height = static_cast<float>(shown) * cell.height;
    strip->setContentSize({viewSize.width, height});
    Point offset{0, viewSize.height - height};
    if (height > viewSize.height && cell.height > 0) {
        // The chapter under way comes to the middle, unless it is near the bottom.
        const int half = static_cast<int>((cell.height + viewSize.height - 1) / cell.height) / 2;
        // With a view of 800 and cells of 200, half is 4 / 2 = 2. Chapter index 5 then gives -200
        // * (5 + 1 - 2) = -800, which moves its lower edge from 1000 to 200, the second row of the
        // view. Index 1 is below half and keeps offset 0.
        offset = target < half ? Point{} : Point{0, -cell.height * static_cast<float>(target + 1 - half)};
    }
    // Near the far end the centred offset overshoots: 10 such chapters end at 800 - 2000 = -1200,
    // but index 9 asks for -1600. Hence the clamp.
    view_->setOffset(view_->clampOffset(offset));
    showAttackTimes();
}

void Zan_LayerUnionChapterMain::showAttackTimes() {
    attackTimes_->setText(shown::count(chapters().getAttackTimes()));
}

void Zan_LayerUnionChapterMain::canselChapterDundeon(uint32_t chapterID) {
    // An ID of 0 stands for no chosen chapter, so there is no earlier mark to remove.
    if (chapterID == 0) return;
    for (const auto& node : nodes_) {
        if (node->getChapterID() == chapterID) node->setMenuSelect(false);
    }
}

void Zan_LayerUnionChapterMain::askToBuyAttacks() {
    const Zan_UnionChapterData& data = chapters();
    Zan_Message::showConfirm({.title = getText("10000116"),
                              .text = format(getText("50000100"), data.getAttackTimes(), data.getBuyPrice(),
                                             data.getBuyPriceTimes(), data.getBuyLeftTimes()),
                              .ok = getText("10000014"),
                              .cancel = getText("10000003"),
                              .onOk = [] {
                                  // The dialog outlives this call, so the callback captures
                                  // nothing and fetches the data again. The wait ends in the
                                  // listeners for the purchase result, here and in the boss map.
                                  Zan_Message::showWait();
                                  Zan_UnionChapterData::getInstance()->cs_familyfight_bug_attack_time();
                              }});
}

void Zan_LayerUnionChapterMain::onCloseClick() {
    // The hall is found through the ancestors, so it must be shown before popLayer takes this
    // window off.
    if (auto* command = findAncestor<Zan_LayerUnionCommand>()) command->showCommand();
    popLayer(Reset::yes);
}
