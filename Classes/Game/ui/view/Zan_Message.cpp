#include "Game/ui/Zan_Message.h"

#include "Common/net/SocketClient.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MessageBoxes.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using engine::windowSize;
using namespace engine::actions;

namespace {

enum class Boxes { all, butAnothersWait, butUnread };

const Zan_MessageBox3* waitBoxOn(Scene* scene) {
    return scene ? dynamic_cast<const Zan_MessageBox3*>(scene->getChildByTag(Tag::messageBox)) : nullptr;
}

// A box shown before a scene change of this frame is still on the scene that runs. A late answer's box may
// stand above the wait box that it left, so that there may be two.
void removeBoxes(Boxes which) {
    Scene* const running = engine::runningScene();
    Scene* const next = Zan_Message::boxScene();
    for (Scene* scene : {running, next == running ? nullptr : next}) {
        if (!scene) continue;
        std::vector<Ref<Node>> boxes;
        for (const Ref<Node>& child : scene->getChildren())
            if (child->getTag() == Tag::messageBox) boxes.push_back(child);
        for (const Ref<Node>& box : boxes) {
            const auto* wait = dynamic_cast<const Zan_MessageBox3*>(box.get());
            const MessageId reply = SocketClient::replyInDelivery().value_or(0);
            if (which != Boxes::all && wait && wait->waitsForAnother()) {
                logInfo("the reply {} leaves the wait box of a later request", reply);
                continue;
            }
            const auto* confirm = dynamic_cast<const Zan_MessageBox2*>(box.get());
            if (which == Boxes::butUnread && confirm && confirm->unreadForAnotherReply()) {
                logInfo("the reply {} leaves the box of another reply", reply);
                continue;
            }
            box->removeFromParent();
        }
    }
}

void showOnScene(const Ref<Node>& box, std::optional<int> tag = {}) {
    if (Scene* scene = Zan_Message::boxScene()) scene->addChild(box, ZOrder::message, tag);
}

Ref<Zan_MessageBox3> showShield(std::optional<Point> at = {}) {
    const auto box = make<Zan_MessageBox3>(TouchPriority::message);
    for (Scene* scene : {engine::runningScene(), Zan_Message::boxScene()}) {
        if (const Zan_MessageBox3* earlier = waitBoxOn(scene)) box->goOnFrom(*earlier);
    }
    removeBoxes(Boxes::all);
    box->setPosition(at.value_or(windowSize().center()));
    showOnScene(box, Tag::messageBox);
    return box;
}

}  // namespace

void Zan_Message::showMessage(std::string_view text) {
    Scene* scene = boxScene();
    if (!scene) return;
    removeALLMessage();
    while (Node* earlier = scene->getChildByTag(Tag::toast)) earlier->removeFromParent();
    showOnScene(make<Zan_MessageBox4>(text), Tag::toast);
}

void Zan_Message::showResult(ResultTexts table, int code) {
    const std::string text = resultText(table, code);
    if (!text.empty()) showMessage(text);
}

void Zan_Message::showNumberedResult(int firstTextId, uint8_t code) {
    const std::string text = findText(firstTextId + code);
    if (!text.empty()) showMessage(text);
}

void Zan_Message::showResultBox(std::string title, ResultTexts table, int code, std::string ok) {
    std::string text = resultText(table, code);
    if (!text.empty()) showConfirm({.title = std::move(title), .text = std::move(text), .ok = std::move(ok)});
}

void Zan_Message::showConfirm(Confirm confirm) {
    showOnScene(createMessageBox(std::move(confirm)));
}

void Zan_Message::showKeptBox(Confirm confirm) {
    Scene* scene = boxScene();
    if (!scene) return;
    const auto box = createMessageBox(std::move(confirm));
    box->setTag(Tag::keptBox);
    scene->addChild(box, ZOrder::detail);
}

// A late answer's box goes above the wait box of the request made since, which goes on shielding the screen
// until its own answer: the box's buttons are in front of it.
Ref<Zan_MessageBox2> Zan_Message::createMessageBox(Confirm confirm) {
    removeBoxes(Boxes::butAnothersWait);
    const float shift = confirm.at && confirm.cancel ? confirm.at->y - windowSize().height / 2 : 0;
    const auto box = make<Zan_MessageBox2>(std::move(confirm));
    box->setPositionY(shift);
    box->setTag(Tag::messageBox);
    return box;
}

Weak<Node> Zan_Message::showWait(float seconds, std::function<void()> onTimeout, std::optional<Point> at) {
    const Ref<Zan_MessageBox3> box = showShield(at);
    box->wait(std::min(seconds, longestWaitSeconds), std::move(onTimeout));
    return box.get();
}

Weak<Node> Zan_Message::blockTouches(float seconds) {
    const Ref<Zan_MessageBox3> box = showShield();
    box->runAction(sequence(delay(seconds), removeSelf()));
    return box.get();
}

void Zan_Message::remove(const Weak<Node>& box) {
    if (box) box->removeFromParent();
}

void Zan_Message::showEditBox(std::string_view title, std::string_view placeholder, std::string_view caption,
                              std::function<void(const std::string& typed)> onConfirm) {
    showOnScene(make<Zan_MessageBox5>(title, placeholder, caption, std::move(onConfirm)));
}

// A reply to a request that went out before the wait box, whose own wait has lapsed, takes away no box
// of the request that the player made since: that box stays until its own reply or its time. Nor does a
// reply take away the box that another reply showed: the player reads it and closes it, and under it he
// can have asked for nothing.
void Zan_Message::removeALLMessage() {
    removeBoxes(Boxes::butUnread);
}

Scene* Zan_Message::boxScene() {
    return engine::director().getSceneToRun();
}
