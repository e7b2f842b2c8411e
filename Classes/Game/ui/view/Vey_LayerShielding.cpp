#include "Game/ui/view/Vey_LayerShielding.h"

#include "engine/scene/Director.h"

using engine::windowSize;

Ref<Vey_LayerShielding> Vey_LayerShielding::create(float width, float height) {
    return make<Vey_LayerShielding>(Size{width, height}, 1.5f * windowSize().height - height / 2);
}

Ref<Vey_LayerShielding> Vey_LayerShielding::createExceptRoleInfoAndCommand(float width, float height) {
    return make<Vey_LayerShielding>(Size{width, height}, (windowSize().height + height) / 2);
}

Vey_LayerShielding::Vey_LayerShielding(Size size, float top) : band_(addChild(make<Node>())) {
    band_->setContentSize(size);
    band_->setAnchor({0.5f, 1});
    band_->setPosition({windowSize().width / 2, top});
    setTouchEnabled(true);
}
