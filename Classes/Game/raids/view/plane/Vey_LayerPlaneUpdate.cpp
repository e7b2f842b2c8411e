/*
 * Shows the player's aircraft and its next level with the upgrade's cost, and below the highest
 * level and at it, a row of aircraft to page through, pick and activate. The own level and the
 * picked id drive the drawing: a redraw, a tap on an icon, the end of a slide and the end of the
 * unlock animation all meet in updateSpecailPlane, which brings icons, figures, buttons and cost
 * in line with the pick. Clicks send requests and leave the panel as it is; the replies start the
 * animations, and the redraw comes at their end. Flags for settling, sliding and unlocking keep
 * these paths from disturbing each other.
 */
#include "Game/raids/view/plane/Vey_LayerPlaneUpdate.h"

#include <algorithm>
#include <charconv>

#include "Common/text/Format.h"
#include "Common/text/Strings.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/raids/data/AircraftRules.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

/// The figures in the holders.
constexpr int figureTag = 0;
/// Of a Zan_NodeItem, which the material holders shrink.
constexpr float itemWidth = 104;
// Both the slide to a page and the timer that settles the row use this time, so the redraw falls
// at the slide's end.
constexpr float slideSeconds = 0.1f;
// All three count from the start of the upgrade animation, and must stay in this order: the next
// aircraft vanishes, the own one changes, then the new next one appears.
constexpr float nextNullDelay = 0.39f, hasPlaneDelay = 1.5f, nextPlaneDelay = 2.5f;
constexpr std::string_view permanent = "永久";

Vey_KarosManager& karos() {
    return *Vey_KarosManager::getInstance();
}

// May be null, as for the next id of the highest level, so callers test it before use.
const Vey_KarosAirCraftTemplete* templateOf(int id) {
    return karos().getAirCraftTempleteByID(id);
}

/// The currencies count as items of these ids.
int64_t owned(uint16_t typeID) {
    constexpr uint16_t coins = 20007, reputation = 20006, diamonds = 20008;
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    switch (typeID) {
        case coins: return role.getCoin();
        case reputation: return role.getReputation();
        // The first part is widened before the addition, so the sum is made in 64 bits.
        case diamonds: return int64_t{role.getGold()} + role.getGoldBoune();
        default: return ItemManager::getInstance()->getItemEntityCount(typeID);
    }
}

// Reads the ids from a comma-separated text and keeps their order. A piece that does not start
// with a number is dropped: "4,x,,5" gives 4 and 5. The ids must run on by one from the first,
// because the panel takes an id minus the first id as the page number; with 4, 5, 6 the id 6 is
// page 2.
std::vector<int> rowOfAircraft() {
    std::vector<int> row;
    for (const std::string_view id : splitText(getText("21000011"), ',')) {
        int value = 0;
        const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
        if (error == std::errc{} && end != id.data()) row.push_back(value);
    }
    return row;
}

}  // namespace

Vey_LayerPlaneUpdate::Vey_LayerPlaneUpdate() {
    loadLayout("ccbfiles/obj_airport_level.ccbi");
    animation_->setVisible(false);
    // The row comes before the first redraw, which selects an icon in it and scrolls the figures
    // to the pick.
    buildRow();
    updataePlaneInfo();

    listen<CarlosPlaneUplevelResult>([this](const auto& reply) { onUpgraded(reply.result); });
    listen<CarlosPlaneChangePlaneResult>([this](const auto& reply) { onSwitchedOn(reply.result); });
    onArrival({CarlosSpecialPlane::id}, [this] {
        // A redraw now would cut the unlock animation short by dropping its completion callback;
        // that callback redraws the row itself.
        if (!unlocking_) updataePlaneInfo();
    });
}

// The upgrade's materials and the activation's item draw on the bag and the purse, which a box, a fight or a
// purchase may change while the panel is open. The animations of an upgrade or an unlock draw them at their
// end.
void Vey_LayerPlaneUpdate::onResetWnd() {
    if (materialsShown_) showMaterials();
    if (!unlocking_) showActivationCost();
}

void Vey_LayerPlaneUpdate::bind(LayoutBinder& layout) {
    layout.member("m_pTimeCount", time_);
    layout.member("m_pName1", name1_);
    layout.member("m_pDes1", des1_);
    layout.member("m_pName2", name2_);
    layout.member("m_pDes2", des2_);
    layout.members("m_pMeterial{}", materials_);
    layout.member("m_pUpButton", upButton_);
    layout.member("m_pNodeNowPlane", nowPlane_);
    layout.member("m_pNodeNextPlane", nextPlane_);
    layout.member("m_pName3", name3_);
    layout.member("m_pDes3", des3_);
    layout.member("m_pFull", full_);
    layout.member("m_pUpdate", update_);
    layout.member("m_pNodeMaxPlane", maxPlane_);
    layout.member("m_pNodeAnimation", animation_);
    layout.member("m_pNodeToActive", toActive_);
    layout.member("m_pCostName", costName_);
    layout.member("m_pNodeActived", actived_);
    layout.member("m_pNodeOtherCard", otherCard_);
    layout.member("m_pCostIcon", costIcon_);
    layout.button("onLevelUpClick", &Vey_LayerPlaneUpdate::onLevelUpClick);
    layout.button("onActiveClick", &Vey_LayerPlaneUpdate::onActiveClick);
}

// The level is also the id of the own aircraft's templete. Names show it one higher, so level 0
// carries the star figure 1.
int Vey_LayerPlaneUpdate::level() const {
    return karos().getPlaneLevel();
}

// Builds two scrolling rows in the same order: large figures, one page wide, and small icons. Both
// carry the aircraft's id as their tag.
void Vey_LayerPlaneUpdate::buildRow() {
    row_ = rowOfAircraft();
    baseID_ = row_.empty() ? 0 : row_.front();
    picked_ = previous_ = baseID_;
    const Size page = maxPlane_->getContentSize();
    pageWidth_ = page.width;
    auto figures = make<Node>();
    auto icons = make<Node>();
    // Icons are made first and placed in a second pass, since the pitch between them depends on an
    // icon's width.
    std::vector<Ref<Vey_NodeAirPlaneIcon>> row;
    for (size_t k = 0; k < row_.size(); ++k) {
        const float place = static_cast<float>(k) + 0.5f;
        // An aircraft without a templete or a figure leaves its page blank but still takes up the
        // width, so the page numbers of those after it hold.
        if (const Vey_KarosAirCraftTemplete* plane = templateOf(row_[k])) {
            if (Ref<Node> figure = loadResource(plane->iconPath)) {
                figures->addChild(figure, {}, row_[k])->setPosition({place * page.width, page.height / 2});
            }
        }
        row.push_back(make<Vey_NodeAirPlaneIcon>(row_[k]));
    }
    const auto count = static_cast<float>(row_.size());
    const Size icon = row.empty() ? Size{} : row.front()->getContentSize();
    const float pitch =
        aircraftRowPitch(otherCard_->getContentSize().width, static_cast<int>(row_.size()), icon.width);
    for (size_t k = 0; k < row.size(); ++k) {
        const float place = static_cast<float>(k) + 0.5f;
        // Half an icon's width is taken off to centre it in its slot: with a pitch of 120 and
        // icons 100 wide, the second starts at 120 * 1.5 - 50 = 130 and its middle is at 180.
        icons->addChild(row[k], {}, row_[k])->setPosition({pitch * place - icon.width / 2, 0});
    }
    figures->setContentSize({count * page.width, page.height});
    icons->setContentSize({pitch * count, icon.height});

    // A row that its place holds whole stands in the middle of it, as on a wide screen.
    Size view = otherCard_->getContentSize();
    // With a holder 600 wide and icons taking 480, 120 is spare: the view shrinks to 480 and
    // starts at 60. A row wider than the holder gives 0 and scrolls.
    const float spare = std::max(0.f, view.width - icons->getContentSize().width);
    view.width -= spare;
    icons_ = make<ScrollView>(view, engine::ScrollDirection::horizontal);
    icons_->setSwallowsTouches(false);
    icons_->setContainer(icons);
    otherCard_->addChild(icons_)->setPosition({spare / 2, 0});
    figures_ = make<ScrollView>(page, engine::ScrollDirection::horizontal);
    figures_->setSwallowsTouches(false);
    figures_->setContainer(figures);
    figures_->setOnScroll([this] { onRowScrolled(); });
    maxPlane_->addChild(figures_);
}

void Vey_LayerPlaneUpdate::showFigure(Node& holder, int id) {
    // Taking the old figure out first keeps repeated calls from stacking figures; an unknown id
    // leaves the holder without one.
    holder.removeChildByTag(figureTag);
    const Vey_KarosAirCraftTemplete* plane = templateOf(id);
    if (!plane) return;
    if (Ref<Node> figure = loadResource(plane->iconPath)) {
        figure->setTag(figureTag);
        addCentered(holder, figure);
    }
}

// Clears everything before it looks up the level, so that without a templete the panel stays blank
// with its upgrade button off. It also moves the pick back to the own level, whatever the player
// had paged to.
void Vey_LayerPlaneUpdate::updataePlaneInfo() {
    for (Member<Node>& holder : materials_) holder->removeAllChildren();
    for (Node* holder : {nowPlane_.get(), nextPlane_.get()}) holder->removeChildByTag(figureTag);
    for (Label* label : {name1_.get(), des1_.get(), name2_.get(), des2_.get()}) label->setText("");
    activationItem_ = 0;
    haveEnough_ = false;
    materialsShown_ = false;
    upButton_->setEnabled(false);

    picked_ = level();
    const Vey_KarosAirCraftTemplete* plane = templateOf(level());
    if (!plane) return;
    showFigure(*nowPlane_, level());
    NSGameHelper::setNameByStar(name1_, plane->name, level() + 1);
    des1_->setText(plane->description);
    showNextLevel(true);
}

// The upgrade part, below the highest level; at it, the row shows the aircraft chosen to fly.
void Vey_LayerPlaneUpdate::showNextLevel(bool withMaterials) {
    const Vey_KarosAirCraftTemplete* plane = templateOf(level());
    const Vey_KarosAirCraftTemplete* next = plane ? templateOf(plane->nextID) : nullptr;
    update_->setVisible(next != nullptr);
    full_->setVisible(next == nullptr);
    if (!next) {
        // The ids above the highest level belong to further aircraft of the row: at level 9 a
        // display type of 2 picks 11, and 0 picks the own one. The upgrade button keeps the off
        // state the caller gave it.
        picked_ = level() + karos().getSepcailDisplayType();
        return updateSpecailPlane();
    }
    showFigure(*nextPlane_, plane->nextID);
    NSGameHelper::setNameByStar(name2_, next->name, level() + 2);
    des2_->setText(next->description);
    if (!withMaterials) return;
    showMaterials();
    upButton_->setEnabled(true);
    updateSpecailPlane();
}

void Vey_LayerPlaneUpdate::showMaterials() {
    const Vey_KarosAirCraftTemplete* plane = templateOf(level());
    if (!plane) return;
    materialsShown_ = true;
    // The panel has five holders; a longer list shows its first five, and those without a material hide.
    for (size_t k = 0; k < materials_.size(); ++k) {
        materials_[k]->removeAllChildren();
        materials_[k]->setVisible(k < plane->upgradeCost.size());
    }
    for (size_t k = 0; k < plane->upgradeCost.size() && k < materials_.size(); ++k) {
        const RewardTempleteValue& cost = plane->upgradeCost[k];
        const int64_t have = owned(cost.valueID);
        // The count is held at zero or more before the cast, since a negative one would turn into
        // a huge unsigned number.
        auto item =
            Zan_NodeItem::create(cost.valueID, cost.number, static_cast<uint64_t>(std::max<int64_t>(have, 0)),
                                 Zan_NodeItem::Tap::ignored);
        // A holder 78 wide shrinks the item to 78 / 104 = 0.75.
        item->setScale(materials_[k]->getContentSize().width / itemWidth);
        addCentered(*materials_[k], item);
    }
}

void Vey_LayerPlaneUpdate::showActivationCost() {
    // Both are what onActiveClick goes by. They are reset first, so an aircraft without a cost
    // cannot be activated with the item of the one picked before.
    activationItem_ = 0;
    haveEnough_ = false;
    const Vey_KarosAirCraftTemplete* plane = templateOf(picked_);
    if (!plane || plane->upgradeCost.empty()) return;
    // Activation takes the first entry of the cost list; for an ordinary level the same list holds
    // the upgrade's materials.
    const RewardTempleteValue& cost = plane->upgradeCost.front();
    costName_->setText(std::string("X") + shown::count(cost.number));
    if (const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(cost.valueID)) {
        if (engine::hasPicture(item->icon)) costIcon_->setPicture(item->icon);
    }
    haveEnough_ = owned(cost.valueID) >= cost.number;
    costName_->setColor(haveEnough_ ? Color{255, 255, 255} : Color{255, 0, 0});
    activationItem_ = cost.valueID;
}

// Expects the new pick in picked_ and the last settled one in previous_. It also ends an unlock
// animation: the completion callback goes first, so it cannot run a second time.
void Vey_LayerPlaneUpdate::updateSpecailPlane() {
    unlocking_ = false;
    timelines()->setOnComplete({});
    activationItem_ = 0;
    haveEnough_ = false;
    animation_->setVisible(false);

    const int own = level();
    // Every icon, not only those next to the own level: the level just left is locked again, and a special
    // aircraft further along the row unlocks and locks with its time.
    Node* iconRow = icons_ ? icons_->getContainer() : nullptr;
    if (iconRow) {
        for (Node* child : iconRow->getChildren())
            if (auto* icon = dynamic_cast<Vey_NodeAirPlaneIcon*>(child)) icon->checkLock();
    }
    // With level 9 and a fly type of 1, ids 9 and 10 are usable and 11 offers its activation. The
    // icons' checkLock uses the same test, and the two must agree.
    const bool usable = picked_ == own || picked_ == own + karos().getSepcailFlyType();
    actived_->setVisible(usable);
    toActive_->setVisible(!usable);

    if (const Vey_KarosAirCraftTemplete* plane = templateOf(picked_)) {
        NSGameHelper::setNameByStar(name3_, plane->name, aircraftNameStar(picked_));
        des3_->setText(plane->description);
    }
    showActivationCost();
    if (iconRow) {
        // The old icon goes dark before the new one lights up, so when both are the same it ends
        // up lit.
        if (auto* icon = iconRow->getChildByTag<Vey_NodeAirPlaneIcon>(previous_)) icon->onUnSelect();
        if (auto* icon = iconRow->getChildByTag<Vey_NodeAirPlaneIcon>(picked_)) icon->onSelect();
    }
    if (figures_) {
        sliding_ = false;
        timers().cancel("settle");
        // Setting the offset can call onRowScrolled, which would take it for a release; the flag
        // makes it return at once. The offset is negative as the row moves left: page 2 at a width
        // of 400 stands at -800.
        settling_ = true;
        figures_->setOffset({-static_cast<float>(picked_ - baseID_) * pageWidth_, 0});
        settling_ = false;
    }
    previous_ = picked_;
}

// Only a release picks the page. The slide to it moves the row too and calls back on every frame; were
// that taken for a release, the row would turn again, or back, and never rest.
void Vey_LayerPlaneUpdate::onRowScrolled() {
    if (settling_ || !figures_ || row_.empty()) return;
    // A finger that catches the row during its slide takes over: the pending settle is dropped,
    // and the next release picks a page anew.
    if (figures_->isDragging()) {
        sliding_ = false;
        timers().cancel("settle");
        return;
    }
    if (sliding_) return;
    const int page = aircraftPageAfterRelease(figures_->getOffset().x, pageWidth_, picked_ - baseID_,
                                              figures_->getScrollDistance().x, static_cast<int>(row_.size()));
    // The row's own momentum is stopped before the timed slide starts. The flag covers the
    // callbacks of both calls, and sliding_ then covers the frames until the settle timer redraws
    // and clears it.
    settling_ = true;
    figures_->stopMoving();
    picked_ = baseID_ + page;
    figures_->setOffset({-static_cast<float>(page) * pageWidth_, 0}, slideSeconds);
    settling_ = false;
    sliding_ = true;
    timers().once("settle", slideSeconds, [this] { updateSpecailPlane(); });
}

void Vey_LayerPlaneUpdate::moveToSelect(int id) {
    // A tap on the picked icon leaves the row alone. Another id jumps there without a slide.
    if (id == picked_) return;
    picked_ = id;
    updateSpecailPlane();
}

void Vey_LayerPlaneUpdate::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    // The clock beside the time goes with it.
    Node& clock = *time_->getParent();
    if (picked_ == level()) {
        clock.setVisible(true);
        if (time_->getText() != permanent) time_->setText(std::string(permanent));
        return;
    }
    // A special aircraft that is not switched on has no time to count down.
    const int64_t left = int64_t{karos().getTimeValidTime()} - serverTime();
    // With an end at 1000 and the server at 940 the clock shows 60 seconds; at 1000 nothing is
    // left, and it hides with an empty text. The label is set only when its text differs, not on
    // each frame.
    clock.setVisible(left >= 1);
    const std::string shown = left >= 1 ? NSGameHelper::formatTimeStringDHMS(left) : std::string();
    if (time_->getText() != shown) time_->setText(shown);
}

void Vey_LayerPlaneUpdate::onExit() {
    // An animation still running must not call back into a panel that has left the scene.
    timelines()->setOnComplete({});
    Zan_LayerWindow::onExit();
}

void Vey_LayerPlaneUpdate::toSendSelectPlane() {
    karos().choosePlane(picked_);
}

void Vey_LayerPlaneUpdate::onLevelUpClick() {
    // Kept so the reply can tell whether the level really rose. The wait starts before the request
    // goes out, so the reply finds it running.
    upgradedFrom_ = level();
    upgrading_.await(Zan_Message::usualWaitSeconds);
    karos().cs_carlos_plane_uplevel();
}

void Vey_LayerPlaneUpdate::onActiveClick() {
    // The check rests on the last drawn cost; the item's own uid is looked up at the click.
    if (!haveEnough_) return Zan_Message::showMessage("道具不足");
    karos().activateSpecialPlane(ItemManager::getInstance()->getItemEntityUID(activationItem_, 1));
}

// The store has raised the aircraft, however late the reply came; the upgrade plays only while the player
// waits for it.
void Vey_LayerPlaneUpdate::onUpgraded(uint8_t result) {
    if (!upgrading_.end()) {
        if (!unlocking_) updataePlaneInfo();
        return;
    }
    Zan_Message::removeALLMessage();
    if (result != 0) return Zan_Message::showNumberedResult(planeUplevelTextBase, result);
    if (level() == upgradedFrom_) return;
    // Keeps onResetWnd from drawing the new level's materials in the middle of the animation;
    // showMaterials sets it again at the end.
    materialsShown_ = false;
    animation_->setVisible(true);
    timelines()->play("rank");
    upButton_->setEnabled(false);
    timers().once("nextNull", nextNullDelay, [this] {
        nextPlane_->removeChildByTag(figureTag);
        name2_->setText("");
        des2_->setText("");
    });
    timers().once("hasPlane", hasPlaneDelay, [this] {
        showFigure(*nowPlane_, level());
        if (const Vey_KarosAirCraftTemplete* now = templateOf(level())) {
            NSGameHelper::setNameByStar(name1_, now->name, level() + 1);
            des1_->setText(now->description);
        }
    });
    timers().once("nextPlane", nextPlaneDelay, [this] {
        for (Member<Node>& holder : materials_) holder->removeAllChildren();
        // A redraw during the animation may have switched the button on. At the highest level
        // showNextLevel returns without touching it, so it has to be off beforehand.
        upButton_->setEnabled(false);
        picked_ = level();
        showNextLevel(true);
    });
}

void Vey_LayerPlaneUpdate::onSwitchedOn(uint8_t result) {
    // Success is 1 in this reply, whereas the upgrade's reply uses 0.
    constexpr uint8_t switchedOn = 1;
    if (result != switchedOn) return;
    animation_->setVisible(false);
    timelines()->play("unlock");
    // Until the animation's end this holds back the redraws by arrivals and by onResetWnd;
    // updateSpecailPlane clears it.
    unlocking_ = true;
    timelines()->setOnComplete(guarded(this, [this] { updateSpecailPlane(); }));
    karos().cs_carlos_plane_select(picked_);
    Node* iconRow = icons_ ? icons_->getContainer() : nullptr;
    // The two icons after the own level can lose their lock at once; the whole row is checked when
    // the animation ends.
    for (const int id : {level() + 1, level() + 2}) {
        if (auto* icon = iconRow ? iconRow->getChildByTag<Vey_NodeAirPlaneIcon>(id) : nullptr)
            icon->checkLock();
    }
}

// An aircraft of the row

Vey_NodeAirPlaneIcon::Vey_NodeAirPlaneIcon(int id) : id_(id) {
    loadLayout("ccbfiles/obj_airport_new_plane.ccbi");
    timelines()->play(Timelines::defaultName);
    if (const Vey_KarosAirCraftTemplete* plane = templateOf(id)) {
        if (engine::hasPicture(plane->iconResource)) icon_->setPicture(plane->iconResource);
    }
    select_->setVisible(false);
    setContentSize(size_->getContentSize());
    setTag(id);
    checkLock();
}

void Vey_NodeAirPlaneIcon::bind(LayoutBinder& layout) {
    layout.member("m_pSelect", select_);
    layout.member("m_pNodeSize", size_);
    layout.member("m_pIcon", icon_);
    layout.member("m_pLock", lock_);
    layout.button("onPlaneSelect", &Vey_NodeAirPlaneIcon::onPlaneSelect);
}

void Vey_NodeAirPlaneIcon::checkLock() {
    const int own = karos().getPlaneLevel();
    lock_->setVisible(id_ != own && id_ != own + karos().getSepcailFlyType());
}

void Vey_NodeAirPlaneIcon::onSelect() {
    select_->setVisible(true);
}

void Vey_NodeAirPlaneIcon::onUnSelect() {
    select_->setVisible(false);
}

void Vey_NodeAirPlaneIcon::onPlaneSelect() {
    select_->setVisible(false);
    // The panel darkens the icon picked before and lights this one, but returns early if this one
    // was picked already; lighting it again afterwards covers that case.
    if (auto* panel = findAncestor<Vey_LayerPlaneUpdate>()) panel->moveToSelect(id_);
    select_->setVisible(true);
}
