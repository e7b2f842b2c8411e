// The head of one line-up position, a monster's or the trainer's, or the mark of an open or a locked one.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

struct GerData;

struct TrainerHead {
    uint8_t titleId = 0;
    bool isMale = false;
    /// 0 for none.
    int skinId = 0;
    /// Below 1 the head is locked, and ignores taps.
    int level = 0;

    static TrainerHead ofPlayer();
};

/// It is filled once.
class Zan_NodeGerAid : public Zan_LayerWindow {
public:
    using OnTap = std::function<void()>;
    /// Whether the guide may point at it.
    enum class Guided { no, yes };

    static constexpr Size getAllSize() { return {110, 110}; }

    static Ref<Zan_NodeGerAid> createOpen(OnTap onTap, Guided guided);
    static Ref<Zan_NodeGerAid> createLocked(int unlockLevel);
    /// A kind's icon, which takes no taps.
    static Ref<Zan_NodeGerAid> createType(uint16_t typeId);

    Zan_NodeGerAid(const GerData& monster, OnTap onTap, Guided guided = Guided::no);
    Zan_NodeGerAid(const TrainerHead& trainer, OnTap onTap);
    Zan_NodeGerAid(std::string_view layout, OnTap onTap, Guided guided);

    // Nothing happens where the layout has no such mark.
    void setIsSelect(bool selected);
    void setActive(bool active);

    void setMenuTouch(bool enabled);

private:
    void bind(LayoutBinder& layout) override;
    void showMonster(const GerData& monster);
    void onIconClick();

    Member<Sprite> face_, frame_;
    Member<Node> selectionMark_, activeMark_, lock_, unusedAnchor_;
    Member<Label> info_;
    Member<Menu> menu_;
    OnTap onTap_;
    Guided guided_;
};
