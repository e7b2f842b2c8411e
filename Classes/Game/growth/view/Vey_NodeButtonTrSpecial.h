// The button of a trainer's specialization, or of one of its six details.
#pragma once

#include "Game/ui/view/Widget.h"

struct Vey_TRDes;

/// A title is 112x112 and a detail 80x80; the position is the middle. The selection mark reaches 10 points
/// further, and is hidden at first.
class Vey_NodeButtonTrSpecial : public Widget {
public:
    enum class Kind { title = 1, detail = 2 };
    /// Which of the description's two pictures it shows.
    enum class Look { normal, selected };

    explicit Vey_NodeButtonTrSpecial(Kind kind);

    void setCallBack(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    void setData(const Vey_TRDes& description, Look look);
    /// Shows or hides the selection mark.
    void setIsSelect(bool selected);
    /// A number of the owner's choosing.
    int getButtonType() const { return buttonType_; }
    void setButtonType(int type) { buttonType_ = type; }

private:
    void bind(LayoutBinder& layout) override;
    void onButtionClick();

    Member<Sprite> picture_;
    Member<Node> mark_;
    std::function<void()> onTap_;
    int buttonType_ = 0;
};
