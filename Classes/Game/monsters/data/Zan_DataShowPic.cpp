/*
 * Holds for each page of the collection the pictures from XML and the entries that the player has
 * gathered. The constructor loads the pictures and registers for two messages: a full list, which
 * replaces the gathered entries of its kind, and a push of new ones, which adds to them. Both end
 * in gather, which sorts the entries into pages. getShownPictures then combines the two sides.
 */
#include "Game/monsters/data/Zan_DataShowPic.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/items/data/ItemManager.h"

namespace {

using Page = Zan_DataShowPic::Page;

/// An element's name gives the form: the first of the names is form 1.
std::vector<Zan_PicShow> readPictures(std::string_view file, std::string_view failure,
                                      const std::vector<std::string_view>& names = {"pic"}) {
    const Zan_XmlNode table = readTable(file);
    // A file that could not be read is only logged; with no children to walk, the page simply
    // stays empty.
    if (table.name.empty()) logInfo("{}", failure);
    std::vector<Zan_PicShow> pictures;
    for (const Zan_XmlNode& node : table.children) {
        const auto name = std::ranges::find(names, node.name);
        // Elements with other names, or without attributes, give no picture.
        if (name == names.end() || node.attributes.empty()) continue;
        Zan_PicShow& picture = pictures.emplace_back();
        // The index in names plus one: pic gives form 1 and pic2, at index 2, gives form 3.
        picture.shape = static_cast<uint16_t>(name - names.begin() + 1);
        node.inOrder().read("id", picture.id).read("Activata", picture.activata);
    }
    return pictures;
}

const ItemTemplete* itemOf(uint16_t id) {
    return ItemManager::getInstance()->getItemTempleteByID(id);
}

/// A picture without a template is passed by, and itself passes none.
std::vector<Zan_PicShow> highestStarFirst(const std::vector<Zan_PicShow>& pictures) {
    std::vector<Zan_PicShow> ordered;
    for (const Zan_PicShow& picture : pictures) {
        const ItemTemplete* item = itemOf(picture.id);
        // An insertion sort: each picture goes before the first one with fewer stars. Stars 3, 5,
        // 3 end as 5, 3, 3, and pictures with equal stars keep their order in the file.
        const auto isLower = [item](const Zan_PicShow& other) {
            const ItemTemplete* otherItem = itemOf(other.id);
            return item && otherItem && otherItem->itemStar < item->itemStar;
        };
        ordered.insert(std::ranges::find_if(ordered, isLower), picture);
    }
    return ordered;
}

// The server knows one kind for equipment, but the screen has two pages for it, so the item type
// decides. An id without a template goes to the common equipment page.
Page pageOf(GatherKind kind, uint16_t id) {
    if (kind == GatherKind::monsters) return Page::monsters;
    if (kind == GatherKind::treasures) return Page::treasures;
    const ItemTemplete* item = itemOf(id);
    return item && isTrainerEquipment(item->itemType) ? Page::roleEquipment : Page::equipment;
}

}  // namespace

Zan_DataShowPic::Zan_DataShowPic() {
    at(Page::monsters).pictures =
        readPictures("xml/pic/monster.xml", "initGerTemplete failed.", {"pic", "pic1", "pic2"});
    at(Page::equipment).pictures = readPictures("xml/pic/equip.xml", "initEquipTemplete failed.");
    at(Page::treasures).pictures = readPictures("xml/pic/treasure.xml", "initItemTemplete failed.");
    // The sorting looks up item templates, so ItemManager must be able to give them when this
    // object is built.
    at(Page::roleEquipment).pictures =
        highestStarFirst(readPictures("xml/pic/rolequip.xml", "initRoleEquipTemplete failed."));
    listen(&Zan_DataShowPic::sc_gather_get_list);
    listen(&Zan_DataShowPic::sc_gather_new);
}

bool Zan_DataShowPic::isGathered(Page page, const Zan_PicShow& picture) const {
    return std::ranges::any_of(getGathered(page), [&](const Zan_PicShow& gathered) {
        // Forms tell entries apart only on the monster page: form 2 of a monster is not gathered
        // by having form 1. Elsewhere the id is enough.
        return gathered.id == picture.id && (page != Page::monsters || gathered.shape == picture.shape);
    });
}

// Works on a copy. A picture marked activata stays hidden until it is gathered; the others are
// always shown.
std::vector<Zan_PicShow> Zan_DataShowPic::getShownPictures(Page page) const {
    std::vector<Zan_PicShow> shown = getPictures(page);
    std::erase_if(shown,
                  [&](const Zan_PicShow& picture) { return picture.activata && !isGathered(page, picture); });
    return shown;
}

void Zan_DataShowPic::cs_gather_get_list(GatherKind kind) {
    send(GatherGetList{kind});
}

void Zan_DataShowPic::sc_gather_get_list(const GatherGetListReply& reply) {
    if (reply.kind == GatherKind::monsters) at(Page::monsters).gathered.clear();
    if (reply.kind == GatherKind::treasures) at(Page::treasures).gathered.clear();
    // Entries of this kind are spread over both pages by gather, so both must be emptied or old
    // ones would stay on one of them.
    if (reply.kind == GatherKind::equipment) {
        at(Page::equipment).gathered.clear();
        at(Page::roleEquipment).gathered.clear();
    }
    gather(reply);
}

void Zan_DataShowPic::sc_gather_new(const GatherNew& push) {
    gather(push);
}

void Zan_DataShowPic::gather(const GatherList& list) {
    // The kind comes from the server, and pageOf would take an unknown one for equipment, so it is
    // stopped here.
    if (list.kind < GatherKind::monsters || list.kind > GatherKind::equipment) {
        return logInfo("sc_gather_get_list unkown type");
    }
    for (const GatherValue& value : list.values) {
        const Page page = pageOf(list.kind, value.typeID());
        Zan_PicShow picture{.id = value.typeID(), .activata = false};
        // Other pages keep the default shape, which isGathered does not look at for them.
        if (page == Page::monsters) picture.shape = value.form();
        // Appended without a check for repeats; isGathered only asks whether some entry matches,
        // so a repeat does not change its answer.
        at(page).gathered.push_back(picture);
    }
}
