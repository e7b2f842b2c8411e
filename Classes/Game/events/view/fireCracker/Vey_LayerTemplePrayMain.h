// The temple prayers: the fire cracker in the activity hub. A prayer is a set-off; the window counts down
// the phase, shows the price and its discount, the three steps of the server's prayers, and plays the
// prayer before its rewards.
#pragma once

#include "Common/Singleton.h"
#include "Game/events/data/FireCrackerMessages.h"
#include "Game/events/view/treasure/Zan_NodeKingHouseRankUint.h"
#include "Game/player/view/entries/Vey_NodeSubActivatyEntry.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_FireCrackerManager;
namespace NSGameFunction {
class CCFunctionInterface;
}

class Vey_LayerTemplePrayMain : public Zan_LayerWindow {
public:
    /// Null for an interface that is no fire cracker.
    static Ref<Vey_LayerTemplePrayMain> create(NSGameFunction::CCFunctionInterface* function);
    explicit Vey_LayerTemplePrayMain(Zan_FireCrackerManager& manager);

private:
    static constexpr size_t steps = 3;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showPhase();
    void setDiscountStep();
    void initBarLen();
    void updataProgressBar();
    void pray(SetOffKind kind);
    void onPrayed(const FireCrackerSetOffResult& reply);
    void hideAnimationNode();
    void onRewardClaimed(const FireCrackerGetRewardResult& reply);

    Zan_FireCrackerManager& manager_;
    Member<Label> discountPrice_, lastTime_, leftTime_, originalPrice_, originalPrice2_, originalPriceTen_,
        originalPriceTen2_, discountPriceTen_, ownerPrayTime_, returnCount_, totalPrayTime_;
    std::array<Member<Label>, steps> stepCounts_, discounts_;
    std::array<Member<Node>, steps + 1> stepPoints_;
    Member<Node> progressBar_, getRewardNode_, prayNode_, animation_, oneOrigin_, oneDiscount_, tenOrigin_,
        tenDiscount_;
    std::array<float, steps> segments_{};
    SetOffKind kind_ = SetOffKind::once;
    /// The wait box while the prayer plays.
    Weak<Node> praying_;
};

/// The entrance in the activity hub.
class Vey_TemplePrayEntance : public Vey_NodeSubActivatyEntry {
public:
    Vey_TemplePrayEntance() : Vey_NodeSubActivatyEntry(FunctionType::fireCracker) {}
};

/// One row of the prayers' top list.
class Vey_TemplePrayRewardUnit : public TopTenRow {
public:
    explicit Vey_TemplePrayRewardUnit(const p_firecracker_rank* entry = nullptr);

    void setRankInfo(const p_firecracker_rank& entry);
    Size getUnitSize() const { return getNodeSize(); }
};

/// The rows of the last top list that came: the list shows them.
class Vey_TemplePrayDataSource : public Singleton<Vey_TemplePrayDataSource> {
public:
    void setRankList(std::vector<p_firecracker_rank> ranks) { ranks_ = std::move(ranks); }
    size_t numberOfCells() const { return ranks_.size(); }
    Ref<Node> makeCell(int index) const;

private:
    std::vector<p_firecracker_rank> ranks_;
};
