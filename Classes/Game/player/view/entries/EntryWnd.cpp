/*
 * Holds the logic common to the entrance buttons, which know their feature only by its type
 * number. The entrance, the table row and the level limit are looked up by that number at each
 * call, so a button holds no pointer to a feature that could go stale. A redraw or a poll ends in
 * showNews, which asks the subclass for hasNews and getCount and sets the mark and the badge.
 */
#include "Game/player/view/entries/EntryWnd.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

bool EntryWnd::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    // The null test comes first, since entrance() may be null too and the two would then match.
    return source && source == entrance();
}

void fitBadge(Node& badge, Label& text) {
    constexpr float sidePadding = 9;
    const Size size = badge.getContentSize();
    const float width =
        std::max(size.height, text.getContentSize().width * text.getScaleX() + 2 * sidePadding);
    if (width == size.width) return;
    badge.setContentSize({width, size.height});
    text.setPosition({width / 2, text.getPosition().y});
}

// A mark or a count calls the player to act, which a locked feature does not let him.
void EntryWnd::showNews() {
    const bool announces = opensWindow() && !isLocked();
    mark_->setVisible(announces && hasNews());
    const int count = announces ? getCount() : 0;
    badge_->setVisible(count > 0);
    if (count <= 0) return;
    // The text is set before the fit, which measures it.
    badgeText_->setText(shown::count(count));
    fitBadge(*badge_, *badgeText_);
}

void EntryWnd::pollNews(float seconds) {
    timers().every("pollNews", seconds, [this] { showNews(); });
}

void EntryWnd::loadButton(std::string_view layout) {
    loadLayout(layout);
    setContentSize({});
}

NSGameFunction::CCFunctionInterface* EntryWnd::entrance() const {
    return Vey_FunctionManager::getInstance()->queryFunctionByType(type_);
}

bool EntryWnd::opensWindow() const {
    const NSGameFunction::CCFunctionInterface* feature = entrance();
    return feature && feature->opensWindow();
}

const Vey_FunctionItem* EntryWnd::item() const {
    return Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(type_);
}

bool EntryWnd::isLocked() const {
    // The limit itself is enough: with a limit of 10, level 9 is locked and level 10 is open.
    return Zan_RoleData::getInstance()->getLevel() <
           Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(type_);
}

void EntryWnd::goFunction() {
    Vey_FunctionManager::getInstance()->goFunction(type_, this);
}
