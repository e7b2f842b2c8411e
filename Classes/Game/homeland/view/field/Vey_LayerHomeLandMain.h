// The screen of one homestead field, the player's own or a friend's: six machines, the pet, the player's
// energy and mating counts and money. On the own field the player unlocks, sows, harvests one by one or all
// at once, uproots and picks the pet; on a friend's the player adds energy and mates the pet. A drag or the
// arrows page through the fields of friends, the own field first.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/homeland/data/Vey_HomeSteadData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/PendingRequest.h"

class Vey_HomeLandInterface;
class Vey_NodeHomeLandMachine;
class Vey_NodeHomeLandPet;
namespace engine {
class ScrollView;
}

class Vey_LayerHomeLandMain : public Vey_FunctionMainWnd, public Voiced<Voice::homeland> {
public:
    /// The homestead is one of the two that the entrance keeps.
    Vey_LayerHomeLandMain(Vey_HomeLandInterface& homeland, Vey_HomeSteadData& stead);

    bool isOwnField() const { return stead_->isOwenData(); }
    const Vey_HomeSteadData& getStead() const { return *stead_; }
    /// Role ids, the player's own first.
    const std::vector<uint32_t>& getPages() const { return pages_; }
    int getShownPage() const { return shownPage_; }

    // What the machines, the pet and the dialogs hand over. Each acts only on the field it names.

    void onMachineSeeding(int number);
    void onSelectedSeed(uint16_t seedTypeID, int number);
    void onTryUnlockMachine(int number);
    void onUnlockMachineConform(int number);
    void onTryCollect(int number);
    void onViewMachineInfo(int number);
    void onTryUpRoot(int number);
    void onTryMating();
    void onMattingConform();
    void onSelectedMonster(uint64_t gerID);
    void onCancelSelectedMonster(uint64_t gerID);
    void onSelectMonsterClicked();

    /// The pet list's order: the higher star, then rank, then level first.
    static bool compareGerForSelect(uint64_t first, uint64_t second);

private:
    void changePet(uint64_t gerID);
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void listenToServer();

    void buildPages();
    void buildMachines();
    /// Null for a number that has no place, or a place without a machine.
    Vey_NodeHomeLandMachine* machineAt(int number) const;
    void redrawPlace(int number);
    void redrawPlaces();
    void redrawCounters();
    void buildPet();
    void redrawPet();
    void checkDay();

    void onScrolled();
    void setScrollTouch(bool enabled);
    void showPage(int index);
    void nextPage();
    void previousPage();
    void backToOwn();
    void onOnekeyClick();
    void harvestStep();
    void stopHarvest();
    void onRecordLogClicked();
    void onCloseClick();
    void onError(uint8_t code);

    Vey_HomeLandInterface& homeland_;
    Vey_HomeSteadData* stead_;
    std::optional<uint32_t> builtOwner_;
    std::array<Ref<Vey_NodeHomeLandMachine>, Vey_HomeSteadData::machineCount> machines_;
    Ref<Vey_NodeHomeLandPet> pet_;
    std::vector<uint32_t> pages_;
    int shownPage_ = 0;
    bool paging_ = false;
    /// The machine whose crop the automatic harvest takes next; `idle` while it does not run.
    static constexpr int idle = Vey_HomeSteadData::machineCount;
    int harvestIndex_ = idle;
    /// A harvest asked for: the one-key harvest goes on with its reply, and stops if none comes.
    PendingRequest harvest_;
    int uprootNumber_ = 0;
    Ref<engine::ScrollView> scroll_;

    Member<Label> matingTimes_, energyTimes_, coins_, diamonds_, reputation_, homeName_, packageText_;
    std::array<Member<Node>, Vey_HomeSteadData::machineCount> places_;
    Member<Node> addMonster_, moveBack_, record_, monsterHolder_, left_, right_, scrollArea_, oneKey_,
        packageFlag_;
};
