// The compose table: input slots around a product. By itself it is the window of one formula; the random
// tables of the compose hub derive from it.
#pragma once

#include "Game/growth/data/ComposeInputs.h"
#include "Game/growth/view/compose/ComposeUint.h"
#include "Game/items/data/Vey_NodeSelectDelegate.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct GeneralPick;

class Vey_LayerComposePlatform : public Zan_LayerWindow, public Vey_NodeSelectDelegate {
public:
    /// The formula's table, or without one a random table of the kind. Null when there is no such table.
    static Ref<Vey_LayerComposePlatform> create(uint16_t composeID, ComposeKind kind = ComposeKind::unknown);

    Vey_LayerComposePlatform(uint16_t composeID, ComposeInputs inputs);

    uint16_t getComposeID() const { return composeID_; }
    ComposeKind getType() const { return inputs_.getKind(); }
    size_t getSelected() const { return selected_; }
    void onNodeSelected(uint64_t uid, ComposeKind kind) override;

protected:
    /// Builds a table of any class. The mode counts when the id has no formula.
    template <class Table>
    static Ref<Table> build(uint16_t composeID, ComposeMode mode, ComposeKind kind, std::string_view layout) {
        std::optional<ComposeInputs> inputs = inputsFor(composeID, mode, kind);
        if (!inputs) return nullptr;
        const auto table = make<Table>(composeID, std::move(*inputs));
        table->loadLayout(layout);
        table->reloadComposeUnit();
        return table;
    }

    void bind(LayoutBinder& layout) override;
    virtual void resetRandom();
    virtual void onProducts(ComposeKind kind, std::vector<Vey_RewardDataDetail> products);
    virtual void onCloseClicked();
    void onAutoInputClicked();

    // These open the list from which the selected slot is filled.
    virtual void goSelectItemRandom();
    virtual void goSelectItem72();
    void openGeneralList(GeneralPick pick);

    /// A button that does nothing while the products are on their way to the screen.
    void bindIdle(LayoutBinder& layout, std::string_view selector, std::function<void()> handler);

    ComposeInputs inputs_;

private:
    static std::optional<ComposeInputs> inputsFor(uint16_t composeID, ComposeMode mode, ComposeKind kind);
    const Vey_ComposeTemplate* formula() const;
    /// What its lists and pop-ups lie on: the hub around it, or else the table itself.
    Zan_LayerWindow& host();
    void reloadComposeUnit();

    void onResetWnd() override;
    void resetNormal(const Vey_ComposeTemplate& formula);
    void showCost(uint64_t cost, Color color);
    void showForecast(std::string_view name, int star);

    void onSelectItemClicked(Node* sender);
    void goSelectItem();
    std::vector<uint64_t> randomCandidates() const;
    void onShowProduct();
    void onResetClicked();

    bool checkComplete();
    void onComposeClicked();
    void goCompose();
    void onCallbackAnimation();

    std::array<ComposeUint, ComposeMaterials::groupSize> slots_;
    ComposeUint target_;
    Member<Node> slotsHolder_, effect_;
    Member<Label> title_, cost_, level_, forecastName_, forecastStar_;
    /// The question mark of a product that is not known yet.
    Member<Node> unknown_;
    Ref<Timelines> slotTimelines_;
    std::vector<Vey_RewardDataDetail> products_;
    /// The shield while the products are made.
    Weak<Node> shield_;
    const uint16_t composeID_;
    size_t selected_ = 0;
    bool busy_ = false;
    /// The compose asked at this table: a batch's replies are the same, and a batch shows them itself.
    PendingRequest composing_;
};
