/*
 * Fills an icon's small labels. The badge's number and rank go through show, which sets the text
 * before setVisible decides from it whether label and backdrop appear.
 */
#include "Game/ui/view/IconBadge.h"

#include "Game/ui/data/NSGameHelperText.h"

void IconBadge::setVisible(bool visible) {
    text->setVisible(visible && !text->getText().empty());
    if (backdrop) backdrop->setVisible(text->isVisible());
}

void IconBadge::show(std::string_view value) {
    text->setText(value);
    setVisible(true);
}

void IconBadge::showNumber(int number) {
    show(number != 0 ? std::to_string(number) : "");
}

void IconBadge::showRank(int rank) {
    show(NSGameHelper::nameWithRank("", rank));
}

void showHaveAndNeed(Label& label, uint64_t have, uint64_t need, Digits digits) {
    constexpr Color enough{0, 255, 0}, lacking{255, 0, 0};
    const auto spell = [&](uint64_t number) {
        return digits == Digits::all ? std::to_string(number)
                                     : NSGameHelper::FormatNumber(static_cast<int64_t>(number));
    };
    // What is owned as it is, more than enough too, so that the count moves with every gain.
    label.setText(spell(have) + "/" + spell(need));
    // Compares the full numbers, so two that shorten to the same text still get the right colour.
    label.setColor(have >= need ? enough : lacking);
}
