/*
 * Lists the replays of top fights as report boxes in a scroll view. setData rebuilds the view
 * through initScrollView and then fills the boxes in the order of the replays, each box turning
 * its record into a story and a day text. Button taps go from the box to a Zan_ReportBoxDelegate
 * among its ancestors, and the box passes itself along so that the window can read its replay ID.
 */
#include "Game/pvp/view/arena/ArenaReports.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/RichBox.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"

namespace {

constexpr uint16_t topFightTemplate = 301;

}  // namespace

std::string topFightText(const p_pvp_replay_info& info) {
    const std::string& pattern = Zan_GameInfo::GetConfigValue("email_content.xml", topFightTemplate, "des");
    if (pattern.empty()) return "";
    const std::string first = escapeMarkup(info.firstName);
    // The pattern's braces are converted before the names go in, and the names are escaped, so a
    // name cannot add markup of its own. The pattern must take its values in this order: first
    // name, second name, first name again, number.
    return format(bracesToAngles(pattern), first, escapeMarkup(info.secondName), first, info.firstNumber);
}

// A box

Zan_NodeReportBox::Zan_NodeReportBox() {
    loadLayout("ccbfiles/obj_battlemail_type_1.ccbi");
}

void Zan_NodeReportBox::bind(LayoutBinder& layout) {
    layout.member("BeatBack", beatBack_);
    layout.member("Replay", replay_);
    layout.member("Time", day_);
    layout.member("RichBoxPosition", textHolder_);
    layout.member("size", size_);
    layout.button("OnClickBeatBack", [this] {
        if (Zan_ReportBoxDelegate* target = delegate()) target->onBeatBackClicked(*this);
    });
    layout.button("OnClickReplay", [this] {
        if (Zan_ReportBoxDelegate* target = delegate()) target->onReplayClicked(*this);
    });
}

// Looked up at each tap, so a box may be created before it is added to a window. With no delegate
// above it, the tap does nothing.
Zan_ReportBoxDelegate* Zan_NodeReportBox::delegate() const {
    return findAncestor<Zan_ReportBoxDelegate>();
}

void Zan_NodeReportBox::setReportInfo(const p_pvp_replay_info& info) {
    info_ = info;
    // An empty story leaves the rich box as it was, while the day is still set.
    if (const std::string text = topFightText(info); !text.empty()) setRichBoxString(text);
    setVisible(true);
    setTime(info.time);
}

void Zan_NodeReportBox::setTime(uint32_t time) {
    time_ = time;
    setTimeLable(NSGameHelper::daysAgoText(time, serverTime()));
}

void Zan_NodeReportBox::setTimeLable(std::string_view text) {
    day_->setText(text);
}

void Zan_NodeReportBox::setRichBoxString(std::string_view text) {
    RichBox::showIn(*textHolder_, text);
}

void Zan_NodeReportBox::visableBeatBackMenu(bool visible) {
    beatBack_->setVisible(visible);
}

bool Zan_NodeReportBox::isVisableBeatBackMenu() const {
    return beatBack_->isVisible();
}

void Zan_NodeReportBox::visableReplayMenu(bool visible) {
    replay_->setVisible(visible);
}

bool Zan_NodeReportBox::isVisableReplayMenu() const {
    return replay_->isVisible();
}

// The caller's size is left unchanged when the result is false.
bool Zan_NodeReportBox::getNodeSize(Size& size) const {
    if (!size_) return false;
    size = size_->getContentSize();
    return true;
}

// The list

Zan_LyaerReportTop8::Zan_LyaerReportTop8() {
    loadLayout("ccbfiles/gui_main_pvprc_1.ccbi");
}

void Zan_LyaerReportTop8::bind(LayoutBinder& layout) {
    layout.member("layout", holder_);
}

void Zan_LyaerReportTop8::setData(const std::vector<p_pvp_replay_info>& replays) {
    // With 12 replays just the first 10 are shown.
    const size_t count = std::min(replays.size(), mostReplays);
    initScrollView(count);
    for (size_t index = 0; index < count; ++index) boxes_[index]->setReportInfo(replays[index]);
}

void Zan_LyaerReportTop8::initScrollView(size_t count) {
    // The old boxes leave both the holder and boxes_, so getCount and the indexes in setData refer
    // to the new ones alone.
    holder_->removeAllChildren();
    boxes_.clear();
    container_ = make<Node>();
    view_ = make<ScrollView>(holder_->getContentSize(), engine::ScrollDirection::vertical);
    Size box;
    for (size_t index = 0; index < count; ++index) {
        const Ref<Zan_NodeReportBox> made = Zan_NodeReportBox::create();
        if (index == 0) made->getNodeSize(box);
        made->setTag(static_cast<int>(index));
        // Positions count upwards, so the first replay ends on top: three boxes of height 100 lie
        // at 200, 100 and 0, in a container 300 high.
        made->setPosition({0, box.height * static_cast<float>(count - index - 1)});
        made->visableBeatBackMenu(false);
        made->visableReplayMenu(true);
        made->setVisible(false);
        container_->addChild(made);
        boxes_.push_back(made);
    }
    container_->setContentSize({box.width, static_cast<float>(count) * box.height});
    view_->setContainer(container_);
    holder_->addChild(view_);
    view_->scrollToTop();
}

void Zan_LyaerReportTop8::setScrollSize(Size size) {
    // The list fills whatever place it is given, from that place's corner.
    setContentSize(size);
    holder_->setContentSize(size);
    holder_->setPosition({size.width * holder_->getAnchor().x, size.height * holder_->getAnchor().y});
    // Before the first setData there is no view to resize; initScrollView later takes its size
    // from the holder, which is already set above.
    if (!view_) return;
    view_->setContentSize(size);
    view_->scrollToTop();
}
