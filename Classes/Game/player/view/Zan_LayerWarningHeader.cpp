/*
 * Turns the server's broadcasts into lines of coloured labels and passes them over the strip one
 * at a time. The front of the queue is the line on screen: enqueue starts the movement only for a
 * first line, and from then on the end of each line pops it and starts the next. When the queue
 * runs empty the strip is hidden.
 */
#include "Game/player/view/Zan_LayerWarningHeader.h"

#include "Common/text/Format.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"

using namespace engine::actions;

// Registers the one generic handler once for each listed type. A broadcast that comes while 51
// lines are queued is dropped.
template <class... Broadcasts>
void Zan_LayerWarningHeader::listenTo() {
    const auto handler = [this](const auto& broadcast) {
        logInfo("{}", format("meg data %d", broadcast.id));
        if (queue_.size() < queueLimit) enqueue(lineOf(broadcast));
    };
    (listen<Broadcasts>(handler), ...);
}

Zan_LayerWarningHeader::Zan_LayerWarningHeader() {
    shared_ = this;
    loadLayout("ccbfiles/gui_warning_header.ccbi");
    logInfo("onNodeLoaded succeed!");
    listenTo<BroadcastText, BroadcastNotice, BroadcastTemplate, BroadcastEvolved, BroadcastRefined,
             BroadcastReward, BroadcastItemFound>();
}

Zan_LayerWarningHeader::~Zan_LayerWarningHeader() {
    // A newer header may have taken the pointer over, and the older one must not clear it.
    if (shared_ == this) shared_ = nullptr;
}

void Zan_LayerWarningHeader::bind(LayoutBinder& layout) {
    layout.member("headerInfo", style_);
    layout.member("m_pFrame", frame_);
    layout.member("m_pNode", strip_);
    layout.button("onCommitClicked", [this] {
        logInfo("warning clicked!");
        setVisible(false);
    });
}

void Zan_LayerWarningHeader::enqueue(Zan_HeadMessage line) {
    // onStartMessageMove reads the first label, which an empty line would not have.
    if (line.empty()) return;
    queue_.push_back(std::move(line));
    if (queue_.size() == 1) goShowMessage();
}

// The strip lies over the titles of feature windows, so it is there only while it has something to say.
void Zan_LayerWarningHeader::goShowMessage() {
    frame_->setVisible(!queue_.empty());
    if (!queue_.empty()) onStartMessageMove(makeLine(queue_.front()));
}

// Sets the labels side by side: widths of 40 and 60 put them at 0 and 40 and make a line of 100. A
// run's own colour replaces the style's, and a quality replaces both.
Ref<Node> Zan_LayerWarningHeader::makeLine(const Zan_HeadMessage& runs) const {
    const auto line = make<Node>();
    float width = 0;
    for (const HeadRun& run : runs) {
        Label* label = line->addChild(make<Label>(run.text, style_->getFontSize()));
        label->setColor(run.color.value_or(style_->getColor()));
        if (run.quality) NSGameHelper::setQualityColor(label, *run.quality);
        label->setAnchor({0, 0.5f});
        label->setPositionX(width);
        width += label->getContentSize().width;
    }
    line->setContentSize({width, 0});
    return line;
}

void Zan_LayerWarningHeader::onStartMessageMove(const Ref<Node>& line) {
    constexpr float secondsPerStripWidth = 10;
    const Size strip = strip_->getContentSize();
    // It runs on by its first label's width, which makes the pause between two lines.
    const float firstWidth = line->getChildren().front()->getContentSize().width;
    const float distance = strip.width + line->getContentSize().width + firstWidth;
    // The speed is the same for long and short lines. A strip of 500, a line of 200 and a first
    // label of 50 make 750, which takes 15 seconds. The lower bound of 1 keeps a strip without
    // width from dividing by zero.
    const float seconds = secondsPerStripWidth * distance / std::max(strip.width, 1.f);

    strip_->addChild(line)->setPosition({strip.width, strip.height / 2});
    line->runAction(sequence(moveBy(seconds, {-distance, 0}), removeSelf(), call([this] { onPopItem(); })));
}

void Zan_LayerWarningHeader::onPopItem() {
    queue_.pop_front();
    goShowMessage();
}
