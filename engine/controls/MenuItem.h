// A tappable picture, with one image each for its normal, selected and disabled looks.
#pragma once

#include "engine/controls/Tappable.h"

namespace engine {

/// Inside a menu it gets its touches from the menu; anywhere else it takes them itself.
class MenuItem : public Tappable {
public:
    MenuItem() = default;
    explicit MenuItem(Ref<Node> normal, Ref<Node> selected = {}, Ref<Node> disabled = {});

    // Any node can be an image, and the normal one stands in for a missing one. Setting the normal
    // image gives the item its size; all three are centred in the item.

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image);
    void setDisabledImage(Ref<Node> image);

    void setContentSize(Size size) override;
    void setColor(Color color) override;
    void setOpacity(uint8_t opacity) override;
    void onEnter() override;

private:
    void showState() override;
    void replaceImage(Ref<Node>& slot, Ref<Node> image);
    std::vector<Node*> images() const;

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

}  // namespace engine
