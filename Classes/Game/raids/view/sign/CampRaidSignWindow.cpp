#include "Game/raids/view/sign/CampRaidSignWindow.h"

#include "Game/player/FeatureWindows.h"
#include "Game/raids/data/CampRaidManager.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/RaidScreens.h"
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "engine/nodes/Label.h"

namespace {

/// The rank rewards of both camp raids are under the Karos raid's function.
constexpr int rankRewardType = 703;
/// A sign-up that the server already had.
constexpr uint8_t alreadySigned = 4;

}  // namespace

CampRaidSignWindow::CampRaidSignWindow(RaidKind kind) : RaidSignWindow(kind) {}

void CampRaidSignWindow::bind(LayoutBinder& layout) {
    RaidSignWindow::bind(layout);
    layout.button("onRewardClick",
                  [this] { pushLayer(Vey_LayerRankReward::create(rankRewardType), Push::onTop); });
    layout.button("onHonorShopClick", [this] { pushLayer(honorShopWindow(), Push::inPlace); });
}

void CampRaidSignWindow::goSign() {
    RaidSignWindow::goSign();
    static_cast<CampRaidManager&>(raid()).signUp();
}

void CampRaidSignWindow::onSignReply(const RaidSignResult& reply) {
    if (reply.result == alreadySigned) raid().setIsInWar(false);
    RaidSignWindow::onSignReply(reply);
}

// Karos

Vey_LayerKarosSign::Vey_LayerKarosSign() : CampRaidSignWindow(RaidKind::karos) {
    loadLayout(screens().signLayout);
    finishBuilding();
    showSeason();
    listen<CarlosSeasonInfoReply>([this](const CarlosSeasonInfoReply&) { showSeason(); });
}

void Vey_LayerKarosSign::bind(LayoutBinder& layout) {
    CampRaidSignWindow::bind(layout);
    layout.member("m_pTimeTTF", season_);
    layout.button("onRankClick", &Vey_LayerKarosSign::onRankClick);
}

// A season that has ended asks for the next once; a reply that names no later end leaves it at 0, so that
// a server that keeps a past season never makes the window ask again and again.
void Vey_LayerKarosSign::showSeason() {
    const uint32_t end = Vey_KarosManager::getInstance()->getSeasonEndTime();
    const bool future = end > serverTime();
    seasonCountdown_.start(
        end, [this](int left) { season_->setText(NSGameHelper::formatTimeStringDHMS(left)); },
        future ? std::function<void()>([] { Vey_KarosManager::getInstance()->cs_carlos_season_info(); })
               : std::function<void()>());
}

void Vey_LayerKarosSign::onRankClick() {
    listen(&Vey_LayerKarosSign::onRankList);
    Vey_KarosManager::getInstance()->cs_carlos_rank_list(KarosSeason::current);
}

void Vey_LayerKarosSign::onRankList(const CarlosRankListReply& reply) {
    Zan_Message::removeALLMessage();
    stopListening(CarlosRankListReply::id);
    if (reply.result != CarlosRankListReply::listed)
        return Zan_Message::showResult(carlosRankListFailures, reply.result);
    pushKarosRank(*this, reply);
}

// Galactica

Vey_LayerGalacticaSign::Vey_LayerGalacticaSign() : CampRaidSignWindow(RaidKind::galactica) {
    loadLayout(screens().signLayout);
    finishBuilding();
}
