/*
 * Shows the server's notices as a scrolling list, either in a scene of its own with a button into
 * the game or as an overlay with a close button. isOverlay_ chooses between the two, and setFlage
 * redraws after changing it. Each redraw reads the notices anew and builds one unit for each,
 * whose height showNotices uses to stack them. The scroll view must exist before the first redraw
 * fills it.
 */
#include "Game/player/view/Zan_LoginNotice.h"

#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/LoginNotices.h"
#include "Game/player/data/Zan_PublicNoticeData.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/ui/view/Widget.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr int overlayZOrder = 100;

std::string dateText(int64_t seconds) {
    // tm_mon counts from 0, so January needs the 1 added below.
    const std::tm time = engine::localTime(seconds);
    return format(getText("20000219"), time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min);
}

/// One notice, as high as its text needs.
class Zan_NodeNoticeUnit : public Widget {
public:
    explicit Zan_NodeNoticeUnit(const LoginNotice& notice) {
        root_ = loadLayout("ccbfiles/obj_warning_login.ccbi").root;
        // Without a layout the labels are not bound, so the unit is left empty.
        if (root_) setUnitData(notice);
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("m_pSize", frame_);
        layout.member("m_pTitleDes", title_);
        layout.member("m_pTitle", description_);
        layout.member("m_pBeginTime", begin_);
        layout.member("m_pEndTime", end_);
        layout.member("m_pContent", content_);
    }

    void setUnitData(const LoginNotice& notice) {
        constexpr float air = 15;
        title_->setText(notice.title);
        description_->setText(notice.description);
        begin_->setText(dateText(notice.startTime));
        end_->setText(dateText(notice.endTime));
        // Must be read before the text is replaced, as the growth is the difference. A content
        // label that goes from 40 to 120 grows the unit by 15 + 120 - 40 = 95, and a frame of 160
        // becomes 255.
        const float heightBefore = content_->getContentSize().height;
        content_->setText(notice.content);

        // The frame and the text hang from their tops, so they grow downwards.
        const float growth = air + content_->getContentSize().height - heightBefore;
        const Size size = frame_->getContentSize();
        frame_->setContentSize({size.width, size.height + growth});
        // What hangs from the top has grown downwards by this much, so the root is raised by the
        // same amount to keep the lower edge in place.
        root_->setPositionY(growth);
        // showNotices stacks the units by this size.
        setContentSize(frame_->getContentSize());
    }

    Ref<Node> root_;
    Member<Node> frame_;
    Member<Label> title_, description_, begin_, end_, content_;
};

}  // namespace

Zan_LoginNotice::Zan_LoginNotice() {
    setWndccb("ccbfiles/gui_warning_login.ccbi");
}

Ref<Scene> Zan_LoginNotice::scene() {
    return sceneWith(make<Zan_LoginNotice>());
}

// The flag is set before the notice joins the scene, so it first appears with the overlay's
// buttons. With no scene running, the new notice is simply let go.
void Zan_LoginNotice::showOverlay() {
    const auto notice = make<Zan_LoginNotice>();
    notice->setFlage(true);
    if (Scene* scene = engine::runningScene()) scene->addChild(notice, overlayZOrder);
}

void Zan_LoginNotice::setFlage(bool isOverlay) {
    isOverlay_ = isOverlay;
    onResetWnd();
}

void Zan_LoginNotice::bind(LayoutBinder& layout) {
    layout.member("m_pContent", content_);
    layout.member("m_pScenery", scenery_);
    layout.member("m_pNodeCloseBtn", closeButton_);
    layout.member("m_pNodeEnterBtn", enterButton_);
    layout.button("onClickEnterGame", &Zan_LoginNotice::onClickEnterGame);
    layout.button("onCloseClick", &Zan_LoginNotice::onCloseClick);
}

// The view takes its size from the bound holder, so it can be made only after the layout is
// loaded.
void Zan_LoginNotice::onInitDidFinish() {
    list_ = make<ScrollView>(content_->getContentSize(), engine::ScrollDirection::vertical);
    list_->setBounces(false);
    content_->addChild(list_);
}

void Zan_LoginNotice::onResetWnd() {
    scenery_->setVisible(!isOverlay_);
    closeButton_->setVisible(isOverlay_);
    enterButton_->setVisible(!isOverlay_);
    showNotices();
}

void Zan_LoginNotice::showNotices() {
    constexpr float gap = 10;
    const std::vector notices = readLoginNotices(Zan_PublicNoticeData::getInstance()->getTopNotice());
    const float width = content_->getContentSize().width;
    const auto container = make<Node>();
    float height = 0;
    // Heights count upwards from the bottom, so the last notice is placed first and the first one
    // ends on top. With a first block of 100 and a last of 200, the last has its middle at 110 and
    // the first at 270, in a container 320 high.
    for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice) {
        const auto block = make<Zan_NodeNoticeUnit>(*notice);
        const float blockHeight = block->getContentSize().height;
        block->setPosition({width / 2, height + gap + blockHeight / 2});
        container->addChild(block);
        height += gap + blockHeight;
    }
    container->setContentSize({width, height});
    list_->setContainer(container);
    list_->scrollToTop();
}

void Zan_LoginNotice::onClickEnterGame() {
    engine::director().replaceScene(Zan_SceneMain::scene());
    logInfo("onClickEnterGame");
    Zan_SDKManager::getInstance()->enterGame();
}

// The result says whether the key was used up, which it is only for the overlay.
bool Zan_LoginNotice::onBackKey() {
    if (isOverlay_) onCloseClick();
    return isOverlay_;
}

void Zan_LoginNotice::onCloseClick() {
    // An overlay is a guest in another window's scene and takes only itself away. Otherwise the
    // scene belongs to the notices and goes with them.
    isOverlay_ ? removeFromParent() : engine::director().popScene();
}

Vey_NoticeTempLayer::Vey_NoticeTempLayer() {
    loadLayout("ccbfiles/gui_main_loading.ccbi");
    // Put off to the timers' next turn, because this layer is not yet in the running scene while
    // it is being built, and the overlay goes onto whichever scene runs at that moment.
    timers().once("notice", 0, [] { Zan_LoginNotice::showOverlay(); });
}
