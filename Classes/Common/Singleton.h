// The base of every manager: made on first use, ended by destroyInstance. Render thread only.
#pragma once

#include "engine/core/Object.h"

/// Ends every singleton, the latest first: the world as it was before the game started.
void destroyAllSingletons();

namespace detail {
void rememberSingleton(void (*destroy)());
void forgetSingleton(void (*destroy)());
}  // namespace detail

template <class T>
class Singleton : public engine::Tracked {
public:
    static T* getInstance() {
        if (!instance_) {
            instance_ = new T;
            detail::rememberSingleton(&destroyInstance);
        }
        return static_cast<T*>(instance_);
    }

    static bool isAlive() { return instance_ != nullptr; }

    static void destroyInstance() {
        if (!instance_) return;
        detail::forgetSingleton(&destroyInstance);
        instance_->endLifetime();
        delete static_cast<T*>(std::exchange(instance_, nullptr));
    }

protected:
    // Known from here on, so two managers may look each other up while they are being made.
    Singleton() { instance_ = this; }
    ~Singleton() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Singleton* instance_ = nullptr;
};
