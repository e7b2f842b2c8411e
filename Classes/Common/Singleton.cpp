/*
 * Lists the destroy functions of living singletons; each removes its own entry when called, which
 * ends the loop in destroyAllSingletons.
 */
#include "Common/Singleton.h"

#include <vector>

namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void detail::rememberSingleton(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void detail::forgetSingleton(void (*destroy)()) {
    std::erase(destroyers, destroy);
}

void destroyAllSingletons() {
    while (!destroyers.empty()) destroyers.back()();
}
