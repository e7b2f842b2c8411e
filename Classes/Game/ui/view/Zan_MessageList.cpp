/*
 * Shows a list of gains as rows that fly in from below one after another, stand together for a
 * while and leave at the top. The list computes its column and starts the rows' actions as it is
 * built, and the last row to leave removes it. Lists on the scene are registered, so that
 * gainsColumns can tell other code which areas they cover.
 */
#include "Game/ui/Zan_MessageList.h"

#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MessageBoxes.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

using engine::runningScene, engine::windowSize;
using namespace engine::actions;

namespace {

constexpr float fontSize = 22;
constexpr float textMargin = 24;
constexpr float secondsBetweenRows = 0.2f;
constexpr float flightSeconds = 0.2f;
/// How long all rows stand together.
constexpr float readingSeconds = 1.5f;
constexpr int shieldPriority = 128;

class Zan_MessageUnit : public Zan_LayerWindow {
public:
    explicit Zan_MessageUnit(const Zan_MessageTitleWithDetail& gain) {
        // If the layout cannot be read the size stays zero, and the label's width below is then
        // held at 0 instead of going to -48.
        setContentSize({});
        loadLayout("ccbfiles/obj_messagelist_unit.ccbi");
        Label* label = addChild(make<Label>(gain.title + gain.detail, fontSize));
        label->setColor(gain.color);
        label->setBold(true);
        label->setMaxWidth(std::max(0.f, getContentSize().width - 2 * textMargin));
        label->setAnchor({0.5f, 0.5f});
        label->setPosition(getContentSize().center());
    }
};

class Zan_MessageListWnd : public Node {
public:
    explicit Zan_MessageListWnd(const Zan_MessageDetails& details) : rowCount_(std::ssize(details)) {
        std::vector<Node*> rows;
        // The index becomes the row's tag, which sets its starting delay and tells onMoveOut which
        // row is the last.
        for (int index = 0; const auto& gain : details)
            rows.push_back(addChild(make<Zan_MessageUnit>(gain), 0, index++));
        placeRows(rows);
        // An empty list has no row to end it. It finishes through an action because it has no
        // parent yet to notify or to leave.
        if (details.empty()) runAction(call([this] { finish(); }));
    }

    /// The rows' places are the screen's, whichever node holds the list.
    void onEnter() override {
        Node::onEnter();
        if (Node* parent = getParent()) setPosition(parent->toLocal({}));
        // Registered before the toast is told, so gainsColumns already includes this column by
        // then.
        shownLists().push_back(this);
        if (Scene* scene = runningScene()) {
            if (auto* toast = dynamic_cast<Zan_MessageBox4*>(scene->getChildByTag(Tag::toast)))
                toast->standClearOfGains();
        }
    }

    void onExit() override {
        std::erase(shownLists(), this);
        Node::onExit();
    }

    // The pointers own nothing: a list is in here only between onEnter and onExit.
    static std::vector<const Zan_MessageListWnd*>& shownLists() {
        static std::vector<const Zan_MessageListWnd*> lists;
        return lists;
    }

    /// Where the rows stand once they have all arrived.
    std::optional<Rect> column_;

private:
    /// The first row just above the middle of the screen and the others below it, as long as they fit: a
    /// column that would run off the bottom moves up, and one taller than the screen shrinks to fit.
    void placeRows(const std::vector<Node*>& rows) {
        if (rows.empty()) return;
        const float screenHeight = windowSize().height;
        const float rowStep = screenHeight / 10;
        const float margin = rowStep / 2;
        float total = 0;
        for (const Node* row : rows) total += row->getContentSize().height;
        const float scale = total > 0 ? std::min(1.f, (screenHeight - 2 * margin) / total) : 1.f;
        float top = screenHeight / 2 + rowStep / 2 + rows.front()->getContentSize().height * scale;
        // On a screen 960 high the margin is 48. Three rows of 80 start with their top at 608 and
        // end at 368. Ten such rows need 800, so the top rises to 848 and the last row ends at 48.
        // Twelve need 960, so they shrink to 0.9 and fill 912 down to 48.
        top = std::min(std::max(top, margin + total * scale), screenHeight - margin);
        for (Node* row : rows) {
            row->setScale(scale);
            top -= row->getContentSize().height * scale;
            launch(*row, top);
            const Size size = row->getContentSize() * scale;
            const Rect place{{(windowSize().width - size.width) / 2, top}, size};
            column_ = column_ ? column_->united(place) : place;
        }
    }

    /// The row comes from below the screen to its place, waits for the others, and leaves at the top.
    void launch(Node& row, float y) {
        const Size size = row.getContentSize() * row.getScaleX();
        const float x = (windowSize().width - size.width) / 2;
        // Each row stays equally long, so they leave in the order they came. With three rows the
        // stay is 1.9 seconds: the first stands from 0.2 to 2.1, the last from 0.6 to 2.5, and all
        // stand together for 1.5.
        const float staySeconds = (rowCount_ - 1) * secondsBetweenRows + readingSeconds;
        row.setPosition({x, -size.height});
        row.setVisible(false);
        row.runAction(sequence(delay(row.getTag() * secondsBetweenRows), show(),
                               moveTo(flightSeconds, {x, y}), delay(staySeconds),
                               moveTo(flightSeconds, {x, windowSize().height + size.height}),
                               call([this, &row] { onMoveOut(row); })));
    }

    void onMoveOut(Node& row) {
        row.setVisible(false);
        if (row.getTag() + 1 == rowCount_) finish();
    }

    void finish() {
        // The delegate is the parent itself, so it is told before the removal, after which
        // getParent would no longer find it.
        if (auto* delegate = dynamic_cast<Zan_MsgListDelegate*>(getParent())) delegate->onListRemoved();
        removeFromParent();
    }

    int rowCount_;
};

}  // namespace

// The rectangles show the rows' final places, even while the rows are still flying in or out.
std::vector<Rect> gainsColumns() {
    std::vector<Rect> columns;
    for (const Zan_MessageListWnd* list : Zan_MessageListWnd::shownLists()) {
        if (list->column_) columns.push_back(*list->column_);
    }
    return columns;
}

void Zan_MessageList::showMessageDetail(const Zan_MessageDetails& details, Node* parent) {
    if (!parent) parent = runningScene();
    if (parent && !details.empty()) parent->addChild(make<Zan_MessageListWnd>(details), ZOrder::message);
}

// Unlike showMessageDetail, this accepts an empty list, which finishes by its action and still
// notifies a delegate parent.
void Zan_MessageList::showTimedMessageDetail(const Zan_MessageDetails& details, Node* parent) {
    if (!parent) parent = runningScene();
    if (!parent) return;
    parent->removeChildByTag(Tag::messageBox);
    const auto list = make<Zan_MessageListWnd>(details);
    // As a child of the list, the shield goes when the list does and needs no timer of its own.
    list->addChild(make<Zan_MessageBox3>(shieldPriority));
    parent->addChild(list, ZOrder::message, Tag::messageBox);
}
