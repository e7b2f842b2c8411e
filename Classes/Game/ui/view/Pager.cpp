/*
 * Turns pages by moving a horizontal table whose cells are as large as the holder. Releases and
 * wheel notches reach the strip, which asks its pager for a page; turnTo then stores the page,
 * slides the strip and reports the change. The strip and pager refer to each other, and the pager
 * must cut that link when it goes.
 */
#include "Game/ui/view/Pager.h"

#include "Game/ui/view/placement.h"

namespace {

constexpr float turnSeconds = 0.2f;
// How much of a page must be dragged to turn it: by a finger that is still moving, and by one at rest.
constexpr float flickShare = 0.2f;
constexpr float restingShare = 0.5f;

}  // namespace

/// The table, with snapping in place of gliding. It may outlive its pager in the holder.
class Pager::Strip : public TableView {
public:
    explicit Strip(Pager* owner) : TableView({}, engine::ScrollDirection::horizontal), pager(owner) {}

    bool onWheel(Point location, float notches) override {
        if (!pager || !isHitBy(location)) return false;
        // A notch during a slide or drag is used up without turning, so a fast wheel does not skip
        // pages.
        if (!isMoving() && !isDragging() && notches != 0)
            pager->turnTo(pager->page_ + (notches < 0 ? 1 : -1));
        return true;
    }

    Pager* pager;

private:
    // A touch without a drag may have stopped a slide halfway, so it too sends the strip on to its
    // page.
    void onReleased(bool dragged) override {
        if (pager) pager->turnTo(dragged ? pager->pageAfterDrag() : pager->page_);
    }
};

Pager::Pager() : strip_(make<Strip>(this)) {
    strip_->setCount([this] { return count_; });
    strip_->setFill([this](Node& cell, int page) {
        cell.removeAllChildren();
        if (page < count_) addCentered(cell, makePage_(page));
    });
}

Pager::~Pager() {
    strip_->pager = nullptr;
    strip_->setCount({});
    strip_->setFill({});
}

void Pager::show(Node* holder, size_t count, MakePage makePage) {
    if (!verify(holder, "a pager needs a holder")) return;
    makePage_ = std::move(makePage);
    count_ = static_cast<int>(count);
    // An empty list leaves the page unclamped, so a page chosen early survives until there are
    // pages.
    if (count_ > 0) page_ = clamped(page_);
    fillHolder(*holder, getTable());
    strip_->setCellSize(strip_->getContentSize());
    // A finger's drag is left alone, and a slide under way goes on to its page instead of jumping.
    if (!strip_->isDragging()) strip_->setOffset(offsetOfPage(), strip_->isMoving() ? turnSeconds : 0);
    strip_->reload();
}

void Pager::setPage(int page) {
    page_ = count_ > 0 ? clamped(page) : page;
    strip_->setOffset(offsetOfPage());
}

void Pager::turnTo(int page) {
    const int former = std::exchange(page_, clamped(page));
    strip_->setOffset(offsetOfPage(), turnSeconds);
    // The callback is copied, so it may replace itself or destroy the pager while it runs.
    if (const auto callback = onPageChanged_; callback && page_ != former) callback(page_);
}

TableView* Pager::getTable() const {
    return strip_.get();
}

// With pages 600 wide, page 1 rests at -600. Dragged to -750, forward is 0.25: a finger still
// moving that way turns to page 2, one at rest stays on page 1.
int Pager::pageAfterDrag() const {
    const float forward = (offsetOfPage().x - strip_->getOffset().x) / strip_->getContentSize().width;
    const int step = forward > 0 ? 1 : -1;
    const bool flicked = -strip_->getScrollDistance().x * static_cast<float>(step) >= 1;
    const bool turns = flicked ? std::abs(forward) > flickShare : std::abs(forward) >= restingShare;
    return turns ? page_ + step : page_;
}

Point Pager::offsetOfPage() const {
    return {-static_cast<float>(page_) * strip_->getContentSize().width, 0};
}

Node* Pager::findPage(int page) const {
    const Node* cell = strip_->getCell(page);
    return cell && !cell->getChildren().empty() ? cell->getChildren().front().get() : nullptr;
}
