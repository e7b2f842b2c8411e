/*
 * Calls a store's followers when it changes, then those of the shared instance that hears of every
 * store. The list sits behind a shared pointer that the store owns and a Following holds weakly,
 * so either may go first. tell() walks a copy of the list, while end() clears the follower's flag
 * and erases it from the list itself.
 */
#include "Common/StoreChanges.h"

#include <algorithm>
#include <vector>

namespace {

struct Follower {
    uint64_t id = 0;
    std::function<void()> onChange;
    bool following = true;
};

}  // namespace

struct StoreChanges::Followers {
    std::vector<std::shared_ptr<Follower>> list;
    uint64_t lastId = 0;
};

StoreChanges::StoreChanges() : followers_(std::make_shared<Followers>()) {}

StoreChanges::~StoreChanges() = default;

StoreChanges& StoreChanges::ofEveryStore() {
    static StoreChanges every;
    return every;
}

void StoreChanges::changed() {
    tell();
    // Without this check, followers of the shared instance would be told twice when changed() is
    // called on that instance.
    if (this != &ofEveryStore()) ofEveryStore().tell();
}

void StoreChanges::tell() {
    // A follower may end another's following or add its own while the change is told: those that come now
    // hear of the next change, and those that end are not called.
    const std::shared_ptr<Followers> keep = followers_;
    // The copied pointers keep a callback alive while it runs, even if it ends its own following.
    const std::vector<std::shared_ptr<Follower>> now = keep->list;
    for (const std::shared_ptr<Follower>& follower : now) {
        if (follower->following) follower->onChange();
    }
}

StoreChanges::Following StoreChanges::follow(std::function<void()> onChange) {
    Following following;
    following.followers_ = followers_;
    following.id_ = ++followers_->lastId;
    followers_->list.push_back(std::make_shared<Follower>(following.id_, std::move(onChange)));
    return following;
}

StoreChanges::Following& StoreChanges::Following::operator=(Following&& other) noexcept {
    if (this != &other) {
        end();
        followers_ = std::move(other.followers_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void StoreChanges::Following::end() {
    // The pointer is emptied first, so a second end() returns at the check below, as it does when
    // the store is gone.
    const std::shared_ptr<Followers> followers = std::exchange(followers_, {}).lock();
    if (!followers) return;
    const auto ends = [this](const std::shared_ptr<Follower>& follower) { return follower->id == id_; };
    if (const auto found = std::ranges::find_if(followers->list, ends); found != followers->list.end()) {
        (*found)->following = false;
        followers->list.erase(found);
    }
    id_ = 0;
}
