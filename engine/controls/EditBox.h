// A one-line text field on a background, which begins editing when tapped.
#pragma once

#include "engine/controls/TextField.h"

namespace engine {

class EditBox : public TextField {
public:
    EditBox();

    /// Usually a nine-patch; it is given the box's size.
    void setBackground(Ref<Node> background);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setContentSize(Size size) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void placeLabel() override;

    Ref<Node> background_;
    Ref<Node> textArea_;
    bool enabled_ = true;
};

}  // namespace engine
