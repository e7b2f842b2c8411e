/*
 * Makes the bag's entry button and its window, and remembers the last button so that
 * getPackageEntry can return it.
 */
#include "Game/items/Vey_PackageInterface.h"

#include "Game/items/view/bag/Vey_LayerMixPackage.h"
#include "Game/player/view/entries/CommandEntries.h"

Vey_PackageInterface::Vey_PackageInterface() : CCFunctionInterface(FunctionType::bag) {}
Vey_PackageInterface::~Vey_PackageInterface() = default;

Ref<Zan_LayerWindow> Vey_PackageInterface::createEntryDialog() {
    // Held strongly here, since entry_ is weak and would not keep the new node alive until the
    // caller has it.
    const Ref<Zan_LayerWindow> entry = make<Vey_NodePackageEntry>();
    entry_ = entry;
    return entry;
}

Ref<Zan_LayerWindow> Vey_PackageInterface::createFunctionDialog() {
    return make<Vey_LayerMixPackage>();
}

Zan_LayerWindow* Vey_PackageInterface::getPackageEntry() const {
    return entry_;
}
