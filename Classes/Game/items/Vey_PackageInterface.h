// The entrance of the bag.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_PackageInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_PackageInterface();
    ~Vey_PackageInterface() override;

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;

    /// The button that was made last; null once it is gone.
    Zan_LayerWindow* getPackageEntry() const;

private:
    Weak<Zan_LayerWindow> entry_;
};
