// The handbook: the pictures that the game lists, and those that the player has collected.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/items/data/CollectionPage.h"
#include "Game/monsters/data/GatherMessages.h"

struct Zan_PicShow {
    /// A monster's or an item's template id.
    uint16_t id = 0;
    /// A monster's form.
    uint16_t shape = 1;
    /// Hidden until it is collected.
    bool activata = true;
};

class Zan_DataShowPic : public Singleton<Zan_DataShowPic>, private MessageListener {
public:
    using Page = CollectionPage;

    Zan_DataShowPic();

    const std::vector<Zan_PicShow>& getPictures(Page page) const { return at(page).pictures; }
    /// In the order in which they came.
    const std::vector<Zan_PicShow>& getGathered(Page page) const { return at(page).gathered; }
    bool isGathered(Page page, const Zan_PicShow& picture) const;
    /// Those that are collected, or that show even before.
    std::vector<Zan_PicShow> getShownPictures(Page page) const;

    void cs_gather_get_list(GatherKind kind);

private:
    struct Lists {
        std::vector<Zan_PicShow> pictures;
        std::vector<Zan_PicShow> gathered;
    };

    const Lists& at(Page page) const { return pages_[static_cast<size_t>(page)]; }
    Lists& at(Page page) { return pages_[static_cast<size_t>(page)]; }

    void sc_gather_get_list(const GatherGetListReply& reply);
    void sc_gather_new(const GatherNew& push);
    void gather(const GatherList& list);

    std::array<Lists, 4> pages_;
};
