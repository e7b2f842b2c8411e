/*
 * Shows one horn as a notice that plays three timelines in turn and then hands over to the notice
 * board. Its end comes from the last timeline, the close button or a tap that opens the horn
 * window, and all three meet in onPlayOver. That takes the notice off the scene and tells the
 * board, which can then show the next of that kind.
 */
#include "Game/social/view/horn/Zan_NodeHornNotice.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/social/view/horn/Zan_LayerHornMain.h"
#include "Game/social/view/horn/Zan_LayerHornNoticeBorad.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

/// Room ahead of the text for the red paper's mark.
constexpr std::string_view paperRoom = "              ";

}  // namespace

// A server missing from the list still gives a printable name.
std::string hornServerName(uint16_t serverId) {
    const ServerEntry* server = Zan_ServerList::getInstance()->getServerListByID(serverId);
    return server ? server->name : "unknown";
}

Zan_NodeHornNotice::Zan_NodeHornNotice(Zan_HornData horn) : horn_(std::move(horn)) {
    const bool big = horn_.type == HornKind::big;
    loadLayout(big ? "ccbfiles/obj_horn_large.ccbi" : "ccbfiles/obj_horn_small.ccbi");
    const Size screen = engine::windowSize();
    // Big horns are centred at three quarters of the screen height and little ones at one quarter,
    // so both can show together. On a screen 640 high, a notice 80 high gets y = 440 or y = 120.
    setPosition({screen.width / 2 - getContentSize().width / 2,
                 screen.height * (big ? 0.75F : 0.25F) - getContentSize().height / 2});
    NSGameHelper::setRoleIcon(face_, horn_.isMale, horn_.head, horn_.title);
    // The sender's name is an argument, never the pattern.
    name_->setText(
        big ? format(getText("20000237"), horn_.roleName, horn_.serverId, hornServerName(horn_.serverId))
            : format(getText("20000238"), horn_.roleName));
    level_->setText(shown::level(horn_.level));
    redPaper_->setVisible(horn_.paperID != 0);
    if (horn_.paperID != 0) redPaper_->setText(getText("20000347"));
    content_->setText(horn_.paperID != 0 ? std::string(paperRoom) + horn_.content : horn_.content);

    Timelines* timelines = this->timelines();
    // Each finished timeline starts the next: "in", "stay", "out". Any other name, "out" included,
    // ends the notice. The callback is set before the first play so that no completion is missed.
    timelines->setOnComplete(guarded(this, [this, timelines] {
        const std::string done = timelines->getLastCompletedName();
        if (done == "in") return timelines->play("stay");
        if (done == "stay") return timelines->play("out");
        onPlayOver();
    }));
    timelines->play("in");
}

void Zan_NodeHornNotice::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("m_pNodeFace", face_);
    layout.member("m_pLevel", level_);
    layout.member("m_pRoleName", name_);
    layout.member("m_pMsgContent", content_);
    layout.member("redpaper", redPaper_);
    layout.button("onRoleInfoClicked", [] {});
    layout.button("onCloseClicked", &Zan_NodeHornNotice::onPlayOver);
    layout.button("onGoToPaper", &Zan_NodeHornNotice::onGoToPaperClicked);
}

void Zan_NodeHornNotice::onPlayOver() {
    // Dropped first, so that a timeline completing later cannot end the notice a second time.
    timelines()->setOnComplete({});
    // Away from the main scene the notice waits for it.
    if (!runningSceneHas(Tag::mainScene)) return;
    // Must come before onNoticeOver: while this notice still holds its tag, the board takes the
    // place as occupied and would not show the next one.
    removeFromParent();
    if (auto* board = Zan_LayerHornNoticeBorad::running()) board->onNoticeOver(horn_);
}

void Zan_NodeHornNotice::onGoToPaperClicked() {
    // During a tutorial dialog the tap is ignored and the notice plays on.
    if (!runningSceneHas(Tag::mainScene) || Zan_TutorialManager::getInstance()->checkDialog()) return;
    if (Zan_LayerHornNoticeBorad::running()) openHornWindow(horn_.type);
    // A tap uses up the notice, so the next in the queue follows without waiting for the
    // timelines.
    onPlayOver();
}
