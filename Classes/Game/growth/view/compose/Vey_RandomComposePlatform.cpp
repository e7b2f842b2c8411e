/*
 * Builds the tables that compose without a formula, on top of the general compose table. The base
 * class keeps the materials and does the composing, while these classes add a fill button for each
 * kind, the lucky mark and a wider choice for the first material. The create functions pair a
 * compose id with its mode, and the mode decides which goSelectItem method a slot click reaches.
 */
#include "Game/growth/view/compose/Vey_RandomComposePlatform.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/Vey_ComposeInterface.h"
#include "Game/monsters/data/NSGameHelperQueries.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/Button.h"

namespace {

constexpr std::string_view tableLayout = "ccbfiles/gui_main_composerandom.ccbi";
/// The compose ids that the server expects of the two tables. No formula may have them.
constexpr uint16_t idOfFive = 0, idOfThree = 1;
// Names the timer, so that resetRandom can cancel the one it started earlier.
constexpr std::string_view luckyPeriod = "luckyPeriod";

}  // namespace

Ref<Vey_RandomComposePlatform> Vey_RandomComposePlatform::create(ComposeKind kind) {
    return build<Vey_RandomComposePlatform>(idOfFive, ComposeMode::randomOfFive, kind, tableLayout);
}

void Vey_RandomComposePlatform::bind(LayoutBinder& layout) {
    Vey_LayerComposePlatform::bind(layout);
    layout.member("m_pGerAutopick", monsterAutopick_);
    layout.member("m_pEquipAutopick", equipmentAutopick_);
    bindIdle(layout, "onGerAutopickClicked", [this] { onAutopickClicked(ComposeKind::monster); });
    bindIdle(layout, "onEquipAutopickClicked", [this] { onAutopickClicked(ComposeKind::equipment); });
}

void Vey_RandomComposePlatform::setType(ComposeKind kind) {
    inputs_.setKind(kind);
    dirty();
}

void Vey_RandomComposePlatform::onAutopickClicked(ComposeKind kind) {
    // A complete table of the same kind keeps its materials, and the press swaps them for another
    // batch. A change of kind or an unfinished table starts over with empty slots: three monsters
    // in place and a press on equipment clears all three.
    if (kind != getType() || !inputs_.getIsInputComplate()) setType(kind);
    showAutopickTitles(inputs_.getIsInputComplate() ? std::optional(kind) : std::nullopt);
    onAutoInputClicked();
}

void Vey_RandomComposePlatform::showAutopickTitles(std::optional<ComposeKind> again) {
    // An empty optional equals neither kind, so nullopt gives both buttons their first title.
    monsterAutopick_->setTitle(again == ComposeKind::monster ? "换一批精灵" : "自动放入精灵");
    equipmentAutopick_->setTitle(again == ComposeKind::equipment ? "换一批装备" : "自动放入装备");
}

void Vey_RandomComposePlatform::onProducts(ComposeKind kind, std::vector<Vey_RewardDataDetail> products) {
    Vey_LayerComposePlatform::onProducts(kind, std::move(products));
    // The batch on the table has been spent, so neither button may go on offering to replace it.
    showAutopickTitles(std::nullopt);
}

// The hub's table

Ref<Vey_RandomComposePlatformEx> Vey_RandomComposePlatformEx::create(ComposeKind kind) {
    return build<Vey_RandomComposePlatformEx>(idOfFive, ComposeMode::randomOfFive, kind, tableLayout);
}

Ref<Vey_RandomComposePlatformEx> Vey_RandomComposePlatformEx::create72() {
    return build<Vey_RandomComposePlatformEx>(idOfThree, ComposeMode::randomOfThree, ComposeKind::monster,
                                              tableLayout);
}

void Vey_RandomComposePlatformEx::bind(LayoutBinder& layout) {
    Vey_RandomComposePlatform::bind(layout);
    layout.member("m_pNodeNormalCompose", normalCompose_);
    layout.member("m_pNodeLuckyCompose", luckyCompose_);
}

void Vey_RandomComposePlatformEx::resetRandom() {
    Vey_RandomComposePlatform::resetRandom();
    const auto* entrance = findEntrance<Vey_ComposeInterface>();
    // Without the entrance, or on the table of three, both marks stay as they are and no timer is
    // started.
    if (!entrance || inputs_.getMode() == ComposeMode::randomOfThree) return;
    const int star = inputs_.getInputItemStar();
    const bool lucky =
        getType() == ComposeKind::monster ? entrance->isLuckyGerStar(star) : entrance->isLuckyItemStar(star);
    luckyCompose_->setVisible(lucky);
    normalCompose_->setVisible(!lucky);
    // The lucky mark goes when the period ends, with the table open.
    if (!lucky) return timers().cancel(luckyPeriod);
    timers().every(luckyPeriod, 1, [this] {
        // Looked up afresh at each tick instead of captured, so no old pointer is used. A missing
        // entrance counts as the end of the period; the redraw then runs resetRandom again, which
        // sets the marks anew.
        const auto* now = findEntrance<Vey_ComposeInterface>();
        if (now && now->isLuckyTime()) return;
        timers().cancel(luckyPeriod);
        dirty();
    });
}

void Vey_RandomComposePlatformEx::goSelectItemRandom() {
    if (ComposeMaterials::all(ComposeKind::monster).empty() &&
        ComposeMaterials::all(ComposeKind::equipment).empty())
        return Zan_Message::showMessage("已经没有可放入的材料了");
    // The first material fixes the star. Later picks therefore use the narrower list of the base
    // class, while an empty table opens the general one.
    if (inputs_.getInputItemStar() != ComposeInputs::noStar)
        return Vey_RandomComposePlatform::goSelectItemRandom();
    openGeneralList({.type = GeneralType::randomCompose});
}

// Gathers the monsters in their last form star by star, highestStar included, so the list runs
// from low to high stars. An empty result ends with a message even if some slots are already
// filled.
void Vey_RandomComposePlatformEx::goSelectItem72() {
    std::vector<uint64_t> grown;
    for (int star = ComposeInputs::lowestStarOfThree; star <= ComposeMaterials::highestStar; ++star) {
        std::ranges::copy(NSGameHelper::getMonstersFromGerManagerByStarAndRank(
                              star, ComposeInputs::finalFormRank, LineUpFilter::all),
                          std::back_inserter(grown));
    }
    if (grown.empty()) return Zan_Message::showMessage(getText("30000040"));
    if (inputs_.getInputItemStar() != ComposeInputs::noStar)
        return Vey_RandomComposePlatform::goSelectItem72();
    openGeneralList({.type = GeneralType::spareMonsterPick, .uids = std::move(grown)});
}
