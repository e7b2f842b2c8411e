// A window as a data manager sees it: something that takes local messages.
#pragma once

#include "engine/core/Object.h"

class LocalMessageReceiver {
public:
    /// The argument may be null.
    virtual void onMessage(int message, engine::Object* argument) = 0;

protected:
    ~LocalMessageReceiver() = default;
};
