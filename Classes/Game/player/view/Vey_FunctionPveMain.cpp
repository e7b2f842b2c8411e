/*
 * Builds a sideways scrolling strip of entry buttons in a frame and runs its life from opening to
 * removal. The constructors differ in the strip's layout and the feature types, which are placed
 * on the holders in order. A touch beside the strip or the back key doesn't close the hub directly
 * but asks the main scene to; onClose then plays the strip out, and the end of that timeline
 * removes the hub.
 */
#include "Game/player/view/Vey_FunctionPveMain.h"

#include "Game/player/view/EntranceAnchor.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/Timelines.h"

constexpr int hubTouchPriority = -128;

Vey_FunctionPveMain::Vey_FunctionPveMain()
    : Vey_FunctionPveMain("ccbfiles/obj_command_list_pve.ccbi",
                          {FunctionType::campaign, FunctionType::adventure}) {}

Vey_FunctionPvpMain::Vey_FunctionPvpMain()
    : Vey_FunctionPveMain("ccbfiles/obj_command_list_pvp.ccbi", {FunctionType::championship}) {}

Vey_FunctionPveMain::Vey_FunctionPveMain(std::string_view stripLayout, std::initializer_list<int> types) {
    // Binds frame_, which the scroll view is sized by and added to, so it has to come first.
    loadLayout("ccbfiles/gui_main_command_2.ccbi");
    ScrollView* view =
        frame_->addChild(make<ScrollView>(frame_->getContentSize(), engine::ScrollDirection::horizontal));
    view->setTouchPriority(hubTouchPriority);
    view->setSwallowsTouches(false);
    if (const Ref<Node> content = loadResource(stripLayout)) view->setContainer(content);
    setTouchPriority(hubTouchPriority);
    setTouchEnabled(true);
    initFunctions(types);
}

void Vey_FunctionPveMain::bind(LayoutBinder& layout) {
    layout.members("{}", holders_);
    layout.member("m_pCommandList", frame_);
    layout.member("scrollsize", strip_);
}

void Vey_FunctionPveMain::initFunctions(std::initializer_list<int> types) {
    for (size_t place = 0; const int type : types) {
        // The place advances even for a type whose entrance isn't shown, so later ones keep their
        // own holders: without campaign, adventure still stands on holders_[1].
        Node* holder = holders_[place++];
        auto* entrance = shownEntrance(type);
        if (!entrance) continue;
        if (Zan_LayerWindow* entry = holder->addChild(entrance->createEntryDialog()))
            entries_.emplace_back(entry);
    }
}

void Vey_FunctionPveMain::onResetWnd() {
    for (const Ref<Zan_LayerWindow>& entry : entries_) entry->dirty();
}

void Vey_FunctionPveMain::onOpen() {
    // Drops the callback that onClose sets, or the end of the opening would remove the hub.
    timelines()->setOnComplete({});
    timelines()->play("open");
    Zan_Message::removeALLMessage();
}

void Vey_FunctionPveMain::onClose() {
    constexpr float waitSeconds = 10;
    timelines()->setOnComplete(guarded(this, [this] { onCloseComplete(); }));
    timelines()->play("close");
    // The wait is bounded at ten seconds; normally onCloseComplete lifts the shield as soon as the
    // strip has left.
    closingShield_ = Zan_Message::blockTouches(waitSeconds);
}

void Vey_FunctionPveMain::onCloseComplete() {
    Zan_Message::remove(closingShield_);
    removeFromParent();
}

// Below the strip is the command bar, whose own buttons close the hub.
bool Vey_FunctionPveMain::onTouchBegan(const Touch& touch) {
    const Point at = strip_->toLocal(touch.location);
    const Size size = strip_->getContentSize();
    Zan_SceneMain* main = Zan_SceneMain::running();
    if (main && (at.x < 0 || at.x > size.width || at.y > size.height)) main->onCloseCommander();
    // The touch isn't claimed, even when it closes the hub.
    return false;
}

bool Vey_FunctionPveMain::onBackKey() {
    if (Zan_SceneMain* main = Zan_SceneMain::running()) main->onCloseCommander();
    return true;
}
