// A store's word that what it holds has changed, whichever message or call changed it. The windows redraw on
// the change of any store, and whatever depends on one store follows that store's own change. Render thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class StoreChanges {
    struct Followers;

public:
    /// Ends a following when it ends. It may outlive the store, and ending it then does nothing.
    class Following {
    public:
        Following() = default;
        Following(Following&& other) noexcept = default;
        Following& operator=(Following&& other) noexcept;
        Following(const Following&) = delete;
        Following& operator=(const Following&) = delete;
        ~Following() { end(); }

        /// The follower is not called again, not even by a change that is being told now.
        void end();

    private:
        friend class StoreChanges;
        std::weak_ptr<Followers> followers_;
        uint64_t id_ = 0;
    };

    StoreChanges();
    StoreChanges(const StoreChanges&) = delete;
    StoreChanges& operator=(const StoreChanges&) = delete;
    ~StoreChanges();

    /// Called by the store once it has changed. Its followers are called at once, in the order they came,
    /// and then those of every store. A follower may follow, end a following or change a store.
    void changed();

    /// `following_ = Zan_RoleData::getInstance()->changes().follow([this] { ... });`
    [[nodiscard]] Following follow(std::function<void()> onChange);

    /// Changes whenever any store does.
    static StoreChanges& ofEveryStore();

private:
    void tell();

    std::shared_ptr<Followers> followers_;
};
