// Pages side by side in a holder node of a layout, turned by a swipe. A window keeps one as a member:
//
//     pager_.setOnPageChanged([this](int page) { showDots(page); });
//     pager_.show(holder_, chapterCount(), [](int page) { return make<ChapterPage>(page); });
#pragma once

#include "Common/Engine.h"
#include "engine/controls/TableView.h"

/// A page has the holder's size, and its node is centred in it. Pages are made as they come into view,
/// long after `show` has returned, so a make-page function must not refer to local variables.
class Pager {
public:
    using MakePage = std::function<Ref<Node>(int page)>;

    Pager();
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;
    ~Pager();

    /// Makes the visible page anew, and stays on it if it still exists, else on the last.
    void show(Node* holder, size_t count, MakePage makePage);

    /// Called as soon as a swipe, the wheel or `turnTo` has chosen another page.
    void setOnPageChanged(std::function<void(int page)> callback) { onPageChanged_ = std::move(callback); }

    int getCount() const { return count_; }
    int getPage() const { return page_; }
    /// Jumps there without the callback; before `show`, it chooses the page to open on.
    void setPage(int page);
    /// Slides there, as for an arrow button. Pages past the ends count as the first and the last.
    void turnTo(int page);

    /// Null unless the page is in view.
    template <class Page = Node>
    Page* getPageNode(int page) const {
        return dynamic_cast<Page*>(findPage(page));
    }

    /// For touch priority, dragging state and the scroll callback.
    TableView* getTable() const;

private:
    class Strip;

    int pageAfterDrag() const;
    int clamped(int page) const { return std::clamp(page, 0, std::max(0, count_ - 1)); }
    Point offsetOfPage() const;
    Node* findPage(int page) const;

    Ref<Strip> strip_;
    MakePage makePage_;
    std::function<void(int)> onPageChanged_;
    int count_ = 0;
    int page_ = 0;
};
