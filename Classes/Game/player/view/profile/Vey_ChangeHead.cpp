/*
 * Shows the selectable heads as a grid of cells and sends the code of the tapped one to the
 * server. Nothing changes on the tap itself: the reply stores the new head in the role data and
 * marks the window for a redraw, which draws the portrait from that data.
 */
#include "Game/player/view/profile/Vey_ChangeHead.h"

#include "Game/player/data/HeadChoices.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/profile/showOwnHead.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Widget.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

void cs_role_change_head(uint32_t code) {
    send(RoleChangeHead{code});
}

// Copies only the code out of the choice, for the tap; the picture, rim and name go straight into
// the widgets.
class HeadCell : public Widget {
public:
    explicit HeadCell(const HeadChoice& head) : code_(head.code) {
        loadLayout("ccbfiles/obj_headportrait_pet.ccbi");
        NSGameHelper::setSpriteFrame(picture_, head.picture);
        NSGameHelper::setHeadFrame(rim_, head.star, HeadFrame::monster);
        name_->setText(head.name);
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("ItemIcon", picture_);
        layout.member("IconFrame", rim_);
        layout.member("name", name_);
        layout.button("onDetailClicked", [this] {
            // Tapping the head that is already worn sends nothing.
            if (code_ != Zan_RoleData::getInstance()->getHead()) cs_role_change_head(code_);
        });
    }

    uint32_t code_;
    Member<Sprite> picture_, rim_;
    Member<Label> name_;
};

}  // namespace

Vey_ChangeHead::Vey_ChangeHead() {
    loadLayout("ccbfiles/gui_headportrait_choose.ccbi");
    // Must follow loadLayout, which binds the list area that the grid is put into.
    list_.show(listArea_, listHeadChoices(), [](const HeadChoice& head) { return make<HeadCell>(head); });
    listen(&Vey_ChangeHead::sc_role_change_head);
}

void Vey_ChangeHead::bind(LayoutBinder& layout) {
    layout.member("ListPic", listArea_);
    layout.member("head", head_);
    layout.button("onBreakClicked", [this] { popLayer(Reset::yes); });
    // Asks for the face that goes with the title, through the same request as any other head.
    layout.button("onDefClicked", [] { cs_role_change_head(HeadCode::byTitle); });
    for (const auto selector : {"onSelectPhotoClicked", "onPhotoClicked"})
        layout.button(selector, [] { Zan_Message::showMessage("该功能暂未开放"); });
}

void Vey_ChangeHead::onResetWnd() {
    showOwnHead(*head_);
}

void Vey_ChangeHead::sc_role_change_head(const RoleChangeHeadResult& reply) {
    // After a refusal the stored head and the portrait stay as they were, and only the reason is
    // shown.
    if (!reply.succeeded()) return Zan_Message::showResult(roleChangeHeadFailures, reply.result);
    Zan_RoleData::getInstance()->setHead(reply.head);
    dirty();
}
