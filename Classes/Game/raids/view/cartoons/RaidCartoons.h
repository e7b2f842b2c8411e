// The short windows around the start of a raid's war. The opening plays over the main scene when the war
// of the player's party begins, then asks for the player's aircraft, whose reply opens the map. On the
// map a big digit counts down until the war begins, and a cartoon marks the beginning. A war lost on
// time ends in the time-out notice. Each raid keeps its class names as fronts of these.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// What a raid's map does when its war begins: it takes away what it showed before.
class RaidPreparationHost {
public:
    virtual void RemoveEffect() = 0;

protected:
    ~RaidPreparationHost() = default;
};

class RaidOpening : public Zan_LayerWindow {
public:
    void onExit() override;

protected:
    explicit RaidOpening(RaidKind kind);

private:
    void onOver();

    RaidKind kind_;
};

class Vey_LayerKarosOpen : public RaidOpening {
public:
    Vey_LayerKarosOpen() : RaidOpening(RaidKind::karos) {}
};

class Vey_LayerDragonOpen : public RaidOpening {
public:
    Vey_LayerDragonOpen() : RaidOpening(RaidKind::dragon) {}
};

class Vey_LayerGalacticaOpen : public RaidOpening {
public:
    Vey_LayerGalacticaOpen() : RaidOpening(RaidKind::galactica) {}
};

class Vey_LayerTwinsOpen : public RaidOpening {
public:
    Vey_LayerTwinsOpen() : RaidOpening(RaidKind::twins) {}
};

/// Counts down to `target` less `offset` seconds. An offset of 0 counts to a moment, not to a war, and
/// ends without the begin cartoon.
class RaidTimeCount : public Zan_LayerWindow {
public:
    void onEnter() override;

protected:
    RaidTimeCount(RaidKind kind, int64_t target, int offset);

private:
    void bind(LayoutBinder& layout) override;
    void timeTick();

    RaidKind kind_;
    int64_t target_;
    int offset_;
    int lastDigit_ = 0;
    Member<Sprite> number_;
};

/// Until the war, which lasts 2400 seconds to the Dragon raid's end.
class Vey_LayerDragonTimeCount : public RaidTimeCount {
public:
    Vey_LayerDragonTimeCount();
};

/// Until the war, which lasts 1800 seconds to the Karos raid's end.
class Vey_LayerKarosTimeCount : public RaidTimeCount {
public:
    Vey_LayerKarosTimeCount();
};

/// Serves the Galactica and the Twins maps, also as the Twins bosses' invincibility count.
class Vey_LayerGalacticaTimeCount : public RaidTimeCount {
public:
    Vey_LayerGalacticaTimeCount(int64_t target, int offset);
};

class RaidBegin : public Zan_LayerWindow {
protected:
    explicit RaidBegin(RaidKind kind);
};

class Vey_LayerDragonBegin : public RaidBegin {
public:
    Vey_LayerDragonBegin() : RaidBegin(RaidKind::dragon) {}
};

class Vey_LayerKarosBegin : public RaidBegin {
public:
    Vey_LayerKarosBegin() : RaidBegin(RaidKind::karos) {}
};

class Vey_LayerGalacticaBegin : public RaidBegin {
public:
    Vey_LayerGalacticaBegin() : RaidBegin(RaidKind::galactica) {}
};

/// After a war lost on time; its button goes home.
class Vey_LayerDragonTimeOut : public Zan_LayerWindow {
public:
    Vey_LayerDragonTimeOut();

private:
    void bind(LayoutBinder& layout) override;
};
