/*
 * Shows an item by its template id with picture, frame and name, and lets a suit's piece glow.
 * Loading the layout binds the widgets, so the public constructor does that before anything else.
 * A derived class can start from the empty constructor and must then load a layout itself.
 */
#include "Game/items/view/Vey_NodeItemBook.h"

#include "Common/text/Format.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_NodeItemBook::Vey_NodeItemBook(uint16_t typeId, uint32_t count) {
    loadLayout(namedLayout);
    // A piece of a suit shows no detail of its own.
    listenForTaps(false);
    // The name has to be set before the count, because a layout without "ItemNum" gets the count
    // appended to the text read back from the name label.
    if (!NSGameHelper::setItemIconDetailByTid(typeId, 0, {picture_, name_, frame_}) || count == 0) return;
    if (count_) {
        count_->setText(shown::count(count));
    } else {
        name_->setText(format("%s*%s", name_->getText(), shown::count(count)));
    }
}

void Vey_NodeItemBook::bind(LayoutBinder& layout) {
    layout.member("m_pItemIcon", picture_);
    layout.member("m_pItemFrame", frame_);
    layout.member("m_pItemName", name_);
    layout.member("ItemNum", count_);
    layout.member("m_pmenu", menu_);
    layout.button("onIconClick", &Vey_NodeItemBook::onIconClick);
}

// The menu is held as a plain node, so a layout where it is missing or of another class is passed
// over silently.
void Vey_NodeItemBook::listenForTaps(bool listens) {
    if (auto* menu = dynamic_cast<engine::Menu*>(menu_.get())) menu->setTouchEnabled(listens);
}

void Vey_NodeItemBook::activateSuitEffective() {
    NSGameHelper::setActiveGlow(*frame_, true);
}

void Vey_NodeItemBook::unActivateSuitEffective() {
    NSGameHelper::setActiveGlow(*frame_, false);
}
