// Reference counting: objects are made with make<T>() and held through Ref<T> or Weak<T>.
#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;

/// Anything that a Weak<T> can watch. Weak references belong to the render thread.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<void> lifetime() const;

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Expires the weak references ahead of the destructors, so none reaches a half-destroyed object.
    void endLifetime() const;

private:
    mutable std::shared_ptr<void> token_;
    mutable bool ended_ = false;
};

class Object : public Tracked {
public:
    /// How many objects exist now; leak checks compare it before and after.
    static int liveCount();

protected:
    Object();
    virtual ~Object();

    /// Runs once, straight after construction: the place for set-up that needs virtual calls.
    virtual void init() {}

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);

    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;

    // Starts at one, which make() adopts, so a constructor may hand out references to its object.
    mutable std::atomic<int> references_ = 1;
};

/// An owning pointer. The count lives in the object, so a Ref can be made from any plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) base()->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) base()->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const [[clang::lifetimebound]] { return object_; }

private:
    const Object* base() const { return object_; }

    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    Object* base = object.get();
    base->release();
    base->init();
    return object;
}

/// A pointer that turns null when its object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) lifetime_ = object->lifetime();
    }
    template <class U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

/// A callback that does nothing once its owner is gone: `guarded(this, &Window::onCommit)` or
/// `guarded(this, [this] { ... })`. For callbacks kept by something that may outlive the owner.
template <class Owner, class Function>
auto guarded(Owner* owner, Function function) {
    return [weak = Weak<Owner>(owner), function = std::move(function)](auto&&... args) {
        Owner* alive = weak.get();
        if (!alive) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            (alive->*function)(std::forward<decltype(args)>(args)...);
        } else {
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

/// Keeps an object alive until the end of the current frame.
void keepUntilFrameEnd(Ref<Object> object);

/// Lets go of everything so kept, and of whatever that in turn keeps. The director calls it.
void releaseKeptObjects();

}  // namespace engine
