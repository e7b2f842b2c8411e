// A button of the all-events screen's strip, for a fixed event or an activity. Some show a count, and the
// energy spring glows while a window is open that the player has not looked at.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

namespace engine {
class Particles;
}

class Zan_LayerEventBtn : public Zan_LayerWindow {
public:
    Zan_LayerEventBtn(int page, std::string_view file, std::string_view name, uint16_t activityID);

    Size getSize() const;
    void setSelect(bool selected);

private:
    void bind(LayoutBinder& layout) override;
    void showCount();
    void showGlow();
    void onEventClick();

    Member<Label> name_, count_;
    Member<Node> size_, countNode_;
    Member<Sprite> icon_;
    Member<MenuItem> item_;
    Member<engine::Particles> glow_;
    Member<Node> chosen_;
    int page_;
    std::string file_;
};
