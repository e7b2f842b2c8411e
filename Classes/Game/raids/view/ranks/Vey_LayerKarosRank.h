// The Karos raid's season ranking: the current season and, on its tab, the former one, each with the
// player's own row below the list.
#pragma once

#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/view/map/RaidMonsterIcon.h"
#include "Game/ui/view/RowList.h"

class Vey_NodeKarosRank : public RaidAircraftShowcase {
public:
    Vey_NodeKarosRank();

    void setData(const Vey_Carlos_RankData& row);
    Size getNodeSize() const { return size_->getContentSize(); }

protected:
    void bind(LayoutBinder& layout) override;

private:
    void onRoleInfoClicked();

    uint32_t roleID_ = 0;
    int32_t serverID_ = 0;
    bool own_ = false;
    Member<Node> size_, plane_;
    Member<Label> rank_, name_, server_, score_, wins_, losses_, percent_;
    Member<Sprite> head_, crown_;
    Member<NinePatch> background_;
    Member<ProgressTimer> winRate_;
};

class Vey_LayerKarosRank : public Zan_LayerWindow {
public:
    Vey_LayerKarosRank();

    void onRankData(const CarlosRankListReply& reply);

protected:
    void bind(LayoutBinder& layout) override;

private:
    struct Season {
        bool stored = false;
        std::vector<Vey_Carlos_RankData> ranks;
        Vey_Carlos_RankData own;
        /// The season's name; empty when the server gave it no numbers.
        std::string name;
    };

    void show(const Season& season, bool former);
    void onNowSeasonClick();
    void onFontSeasonClick();

    Season current_, former_;
    bool showsFormer_ = false;
    RowList rows_;
    Member<Node> content_, myRank_, lastNull_;
    Member<Label> seasonName_;
    Member<MenuItem> nowTab_, formerTab_;
};
