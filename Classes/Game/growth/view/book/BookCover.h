// The animated cover of a book, as the magic book window and a book's page show it.
#pragma once

#include "Common/text/Format.h"
#include "Game/ui/view/Widget.h"

/// Its timelines are "unlock", "collecting" and "completed".
class BookCover : public Widget {
public:
    explicit BookCover(int bookID) {
        timelines_ = Timelines::of(loadLayout(format("ccbfiles/obj_grimoire_cell%d.ccbi", bookID)).root);
    }

    /// Plays the first timeline, and then the second over and over unless it is empty.
    void play(std::string_view first, std::string thenLoop = {}) {
        if (!timelines_) return;
        timelines_->setOnComplete([this, loop = std::move(thenLoop)] {
            if (!loop.empty()) timelines_->play(loop);
        });
        timelines_->play(first);
    }

private:
    Ref<Timelines> timelines_;
};
