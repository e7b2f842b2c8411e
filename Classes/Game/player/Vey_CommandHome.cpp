#include "Game/player/Vey_CommandHome.h"

#include "Game/player/view/Vey_LayerHome.h"

Ref<Zan_LayerWindow> Vey_CommandHome::createFunctionDialog() {
    return make<Vey_LayerHome>();
}
