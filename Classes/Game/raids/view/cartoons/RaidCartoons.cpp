#include "Game/raids/view/cartoons/RaidCartoons.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/view/RaidScreens.h"
#include "Game/raids/view/map/RaidMapWindow.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr float beginSeconds = 3;
constexpr auto tickTimer = "count";

}  // namespace

// The opening

RaidOpening::RaidOpening(RaidKind kind) : kind_(kind) {
    const RaidScreens& screens = raidScreens(kind);
    if (screens.openBlocksTouches) addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout(screens.openLayout);
    timelines()->setOnComplete(guarded(this, [this] { onOver(); }));
    // The opening shows no box of its own: one on show when the place in the war comes waits for another
    // answer (a report asked for under the opening).
    onArrival({RaidManager::of(kind).description().self.reply}, [this] {
        // A player who is on the map of the war that begins keeps it, with what he opened on it while the
        // cartoon played (an aircraft's report): a new map would take that away.
        const RaidMapWindow* map = shownRaidMap(kind_);
        if (!map || map->hasEnded()) showRaidMap(kind_);
        removeFromParent();
    });
}

void RaidOpening::onOver() {
    timelines()->setOnComplete({});
    RaidManager::of(kind_).requestSelfUnseen();
}

void RaidOpening::onExit() {
    timelines()->setOnComplete({});
    Zan_LayerWindow::onExit();
}

// The countdown

RaidTimeCount::RaidTimeCount(RaidKind kind, int64_t target, int offset)
    : kind_(kind), target_(target), offset_(offset) {
    const RaidScreens& screens = raidScreens(kind);
    loadLayout(offset == 0 && !screens.plainCountLayout.empty() ? screens.plainCountLayout
                                                                : screens.countLayout);
}

void RaidTimeCount::bind(LayoutBinder& layout) {
    layout.member("m_pNumber", number_);
}

// The first tick waits until the countdown is on its map, since at zero it hands over to the map.
void RaidTimeCount::onEnter() {
    Zan_LayerWindow::onEnter();
    if (timers().isScheduled(tickTimer)) return;
    timeTick();
    if (getParent()) timers().every(tickTimer, 1, [this](float) { timeTick(); });
}

void RaidTimeCount::timeTick() {
    const RaidScreens& screens = raidScreens(kind_);
    const int64_t left = target_ - serverTime() - offset_;
    if (left <= 0) {
        timers().cancel(tickTimer);
        if (Node* map = getParent(); map && offset_ > 0) {
            switch (kind_) {
                case RaidKind::dragon: map->addChild(make<Vey_LayerDragonBegin>()); break;
                case RaidKind::karos: map->addChild(make<Vey_LayerKarosBegin>()); break;
                case RaidKind::galactica:
                case RaidKind::twins: map->addChild(make<Vey_LayerGalacticaBegin>()); break;
            }
        }
        return removeFromParent();
    }
    constexpr int ten = 10;
    const int digit = screens.countShowsNineAtTen && left == ten ? ten - 1 : static_cast<int>(left % ten);
    engine::loadSheet("number.plist");
    const std::string frame = format("%d.png", digit);
    if (engine::hasPicture(frame)) number_->setPicture(frame);
    if (digit != lastDigit_) {
        timelines()->play("count");
        lastDigit_ = digit;
    }
}

Vey_LayerDragonTimeCount::Vey_LayerDragonTimeCount()
    : RaidTimeCount(RaidKind::dragon, RaidManager::of(RaidKind::dragon).getEndTime(),
                    raidScreens(RaidKind::dragon).warSeconds) {}

Vey_LayerKarosTimeCount::Vey_LayerKarosTimeCount()
    : RaidTimeCount(RaidKind::karos, RaidManager::of(RaidKind::karos).getEndTime(),
                    raidScreens(RaidKind::karos).warSeconds) {}

Vey_LayerGalacticaTimeCount::Vey_LayerGalacticaTimeCount(int64_t target, int offset)
    : RaidTimeCount(RaidKind::galactica, target, offset) {}

// The begin cartoon

RaidBegin::RaidBegin(RaidKind kind) {
    const bool endsPreparation = raidScreens(kind).beginEndsPreparation;
    loadLayout(raidScreens(kind).beginLayout);
    timelines()->play("start");
    timers().once("over", beginSeconds, [this, endsPreparation](float) {
        if (auto* map = dynamic_cast<RaidPreparationHost*>(getParent()); map && endsPreparation)
            map->RemoveEffect();
        removeFromParent();
    });
}

// The time-out

Vey_LayerDragonTimeOut::Vey_LayerDragonTimeOut() {
    loadLayout("ccbfiles/gui_dragon_timeover.ccbi");
}

void Vey_LayerDragonTimeOut::bind(LayoutBinder& layout) {
    layout.button("onCloseClick", [] {
        setCommandBarVisible(true);
        Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::home);
    });
}
