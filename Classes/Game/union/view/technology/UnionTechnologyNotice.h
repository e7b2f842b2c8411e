// What the two technology notices share: a shielded box that tells of one technology and plays a sequence.
// The level-up notice tells of one technology once; the unlock notice plays for each technology that the
// union's new level unlocks, one after the other.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionTechnologyTables.h"

class UnionTechnologyNotice : public Zan_LayerWindow {
public:
    void onClosedClicked() { popLayer(Reset::no); }

protected:
    UnionTechnologyNotice() = default;

    void bind(LayoutBinder& layout) override;
    /// The icon, its rim, the name, and in the label bound as `description`, the description.
    void showTechnology(const Technology& row);
    virtual std::string_view descriptionMember() const = 0;

private:
    Member<Sprite> icon_, frame_;
    Member<Label> name_, description_;
};

/// A technology of the union has gone up a level.
class Zan_LayerUnionTechnologyUpLevel : public UnionTechnologyNotice {
public:
    /// Null for an id below 1.
    static Ref<Zan_LayerUnionTechnologyUpLevel> create(uint32_t tekID, uint16_t level);
    Zan_LayerUnionTechnologyUpLevel(uint32_t tekID, uint16_t level);

    void finishPlay() { popLayer(Reset::no); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::string_view descriptionMember() const override { return "m_pTecDes"; }

    uint32_t tekID_;
    uint16_t level_;
    Member<Label> before_, now_, beforeValue_, nowValue_;
};

/// The union's new level has unlocked technologies.
class Zan_LayerUnionTechnologyUnlock : public UnionTechnologyNotice {
public:
    /// Null for a level below 1.
    static Ref<Zan_LayerUnionTechnologyUnlock> create(uint16_t unionLevel);
    explicit Zan_LayerUnionTechnologyUnlock(uint16_t unionLevel);

    void updateInfo(const Technology& row) { showTechnology(row); }
    /// Shows the next technology, or closes the notice after the last.
    void finishPlay();

private:
    void onResetWnd() override;
    std::string_view descriptionMember() const override { return "m_pTecDesTTF"; }

    uint16_t unionLevel_;
    std::vector<uint32_t> queue_;
    bool started_ = false;
};
