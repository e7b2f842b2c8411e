#include "Game/ui/view/BackTrail.h"

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

/// How many close buttons' handlers are running: one inside another's is still a close.
int closing = 0;

}  // namespace

void BackTrail::expect(TrailScreen screen, bool isPage) {
    // What the trail reopens is on its way already.
    if (returning_ && returning_->key == screen.key) return;
    returning_.reset();
    expected_ = std::move(screen);
    expectsPage_ = isPage;
}

void BackTrail::onMainSceneBuilt(TrailScreen page) {
    if (current_.reopen || !trail_.empty()) resumed_ = std::move(current_);
    current_ = std::move(page);
}

void BackTrail::onScreenChanged() {
    ++changes_;
    TrailScreen next = expected_ ? *std::exchange(expected_, std::nullopt) : TrailScreen{};
    if (resumed_) {
        current_ = next.reopen ? std::move(next) : *std::move(resumed_);
        resumed_.reset();
        return;
    }
    if (returning_) {
        current_ = *std::exchange(returning_, std::nullopt);
        return;
    }
    const bool left = std::exchange(leaving_, false);
    if (expectsPage_ && next.reopen) {
        trail_.clear();
    } else if (left) {
        current_ = std::move(next);
        return;
    } else if (!current_.reopen || current_.key != next.key) {
        trail_.push_back(std::move(current_));
    }
    // A screen that is opened again is where its own way back starts.
    if (next.reopen) {
        const auto again = std::ranges::find(trail_, next.key, &TrailScreen::key);
        trail_.erase(again, trail_.end());
    }
    constexpr size_t longest = 16;
    if (trail_.size() > longest) trail_.erase(trail_.begin());
    current_ = std::move(next);
    expectsPage_ = false;
}

bool BackTrail::goBack() {
    // Once a close has been left to its handler, the rest of it is too.
    if (closing == 0 || leaving_) return false;
    // A page starts the trail anew, so a close from it may find nothing before it: its handler names the
    // way, and the screen closed is no way back from there.
    if (trail_.empty()) {
        leaving_ = true;
        return false;
    }
    TrailScreen previous = std::move(trail_.back());
    trail_.pop_back();
    // A screen that cannot be opened again is left to the close handler's own way, which names it.
    if (!previous.reopen) {
        leaving_ = true;
        return false;
    }
    returning_ = previous;
    expected_.reset();
    // The screen opens outside the close, so that what it opens is not taken for going back again.
    const int closes = std::exchange(closing, 0);
    previous.reopen();
    closing = closes;
    return true;
}

bool BackTrail::isCloseButton(const engine::Node& control) {
    // The theme gives every window's close and back controls these pictures, and layouts bind them to
    // these selectors; a button and a menu item close alike.
    const auto* tappable = dynamic_cast<const engine::Tappable*>(&control);
    if (!tappable) return false;
    static constexpr std::string_view selectors[] = {"onCloseClick", "onCloseClicked", "onClosedClicked",
                                                     "onBackClick", "onBackClicked"};
    if (std::ranges::find(selectors, tappable->getSelector()) != std::end(selectors)) return true;
    const engine::Node* image = nullptr;
    if (const auto* button = dynamic_cast<const engine::Button*>(tappable)) {
        image = button->getBackground(engine::ButtonState::normal);
    } else if (const auto* item = dynamic_cast<const engine::MenuItem*>(tappable)) {
        image = item->getNormalImage();
    }
    const auto* face = dynamic_cast<const engine::Sprite*>(image);
    if (!face || !face->getFrame()) return false;
    const std::string& picture = face->getFrame()->getName();
    return picture == "close.png" || picture == "back.png";
}

bool BackTrail::isUsable(const engine::Node& control) {
    // A disabled menu holds its items back, as a hidden parent hides them.
    const auto* tappable = dynamic_cast<const engine::Tappable*>(&control);
    if (!tappable || !tappable->isEnabled() || !tappable->hasTapHandler()) return false;
    for (const engine::Node* node = &control; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (const auto* menu = dynamic_cast<const engine::Menu*>(node); menu && !menu->isEnabled())
            return false;
    }
    return true;
}

void BackTrail::overlay(std::string key, std::function<void()> reopen) {
    TrailScreen under = current_;
    current_ = {under.key + " and " + key, [under = std::move(under), reopen = std::move(reopen)] {
                    if (under.reopen) under.reopen();
                    reopen();
                }};
}

void BackTrail::reopenAs(std::function<void()> reopen) {
    // A screen that cannot be opened again stays so.
    if (current_.reopen) current_.reopen = std::move(reopen);
}

void BackTrail::runHandler(const engine::Node* sender, const std::function<void()>& handler) {
    if (sender && isCloseButton(*sender)) return runAsClose(handler);
    // A tap that opened nothing, a toast or a refusal, leaves nothing for the next screen to be taken for;
    // and a tap after a battle is the player going on from the screen on show.
    if (isAlive()) {
        getInstance()->expected_.reset();
        getInstance()->resumed_.reset();
        getInstance()->leaving_ = false;
    }
    handler();
}

void BackTrail::runAsClose(const std::function<void()>& handler) {
    if (isAlive()) {
        getInstance()->expected_.reset();
        getInstance()->resumed_.reset();
        getInstance()->leaving_ = false;
    }
    const int changes = isAlive() ? getInstance()->changes_ : 0;
    ++closing;
    handler();
    --closing;
    // A close whose screen comes with a reply leaves the closed one behind as well.
    if (isAlive() && getInstance()->changes_ == changes) getInstance()->leaving_ = true;
}
