/*
 * Fills a small notice with a title, a text and the icons of the first rewards. Loading the layout
 * comes first, because it binds the labels and slots that the rest writes to.
 */
#include "Game/rewards/view/Vey_LayerMysteryBox.h"

#include "Game/rewards/view/RewardGrid.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

Vey_LayerMysteryBox::Vey_LayerMysteryBox(const RewardValues& rewards, std::string_view title,
                                         std::string_view text) {
    loadLayout("ccbfiles/gui_pvp_reward.ccbi");
    if (rewards.empty()) return;
    if (!title.empty()) title_->setText(title);
    if (!text.empty()) content_->setText(text);
    const size_t shown = std::min(slots_.size(), rewards.size());
    // Rewards beyond the third are not shown. The braces leave level and rank at 0, so the icons
    // show neither.
    for (size_t slot = 0; slot < shown; ++slot) addCentered(*slots_[slot], makeRewardIcon({rewards[slot]}));
    NSGameHelper::centerStars(slots_, static_cast<int>(shown));
}

void Vey_LayerMysteryBox::bind(LayoutBinder& layout) {
    layout.members("m_pRewardItem{}", slots_);
    layout.member("m_pMysteryBoxTitle", title_);
    layout.member("m_pMysteryBoxContent", content_);
    layout.button("onConfirmClicked", [this] { removeFromParent(); });
}
