/*
 * Loads the campaign's static tables and answers lookups by difficulty, page and chapter.
 * CampaignTables::load reads the star rewards, the box pictures and one page file for each
 * difficulty, and each node type fills itself through init. Lookups go through pagesOf, which
 * turns a type counted from 1 into an array index. The pointers and references they return lead
 * into the tables, so the tables must outlive them and stay unchanged meanwhile.
 */
#include "Game/pve/data/CampaignTables.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Strings.h"
#include "Common/xml/Table.h"
#include "engine/render/Pictures.h"

namespace {

/// "x,y"; a missing number is 0.
Point parseLocation(std::string_view text) {
    std::vector<std::string_view> numbers = splitText(text, ',');
    // Guarantees that both elements exist before they are indexed. A text of "120" becomes 120,0
    // and numbers after the second are dropped.
    numbers.resize(2);
    return {static_cast<float>(parseInteger(numbers[0])), static_cast<float>(parseInteger(numbers[1]))};
}

void readStarBoxes(CampaignTables& tables) {
    const Zan_XmlNode root = readTable("xml/dungeon_box.xml");
    root.read("Resource", tables.starBoxSheet);
    for (const Zan_XmlNode* box : root.queryNodesByName("Dungeonbox")) {
        auto* frames = elementAt(tables.starBoxFrames, int64_t{box->get<int32_t>("type")} - 1);
        if (!frames) continue;
        // The names are bound by position and have to keep the order of StarBoxState, since the
        // frames are looked up by that value.
        auto& [closed, open, empty] = *frames;
        box->read("close", closed).read("open", open).read("empty", empty);
    }
}

}  // namespace

void Vey_ChapterData::init(const Zan_XmlNode& node) {
    node.read("id", chapterId).read("name", name).read("description", description);
    node.read("activateIcon", actovateIcon).read("disableIcon", disableIcon);
    node.read("activeneedlevel", needLevel).read("activeneedpass", needPass);
    location = parseLocation(node.queryAttributeByName("location"));
    rewardArray = node.rows<Vey_RewardData>("rewards|reward");
}

void Vey_ChapterPage::init(const Zan_XmlNode& node) {
    node.read("id", pageId).read("name", name).read("description", description);
    node.read("bg", background).read("battlebg", battleBg).read("Resource", resource);
    chapters = node.rows<Vey_ChapterData>("chapter");
}

bool Vey_ChapterPage::hasChapter(int chapterId) const {
    return findBy(chapters, &Vey_ChapterData::chapterId, chapterId) != nullptr;
}

void Vey_ChapterPage::loadResource2SpriteCache() const {
    // Reading the tables loads no sheet. This has to be called before the page's pictures are used
    // from its sheet, and does nothing for a page that names none.
    if (!resource.empty()) engine::loadSheet(resource);
}

Vey_ChapterPageList Vey_ChapterPageList::readPageList(std::string_view file) {
    Vey_ChapterPageList list{readRows<Vey_ChapterPage>(file, "ChapterPages|Page")};
    for (const Vey_ChapterPage& page : list.pages) {
        // These are copies, so a later change to a page's own chapters would not show up in the
        // flat list.
        list.chapters.insert(list.chapters.end(), page.chapters.begin(), page.chapters.end());
    }
    return list;
}

const Vey_ChapterPage* Vey_ChapterPageList::queryPageById(int pageId) const {
    return findBy(pages, &Vey_ChapterPage::pageId, pageId);
}

const Vey_ChapterPage* Vey_ChapterPageList::queryPageByChapterId(int chapterId) const {
    return findIf(pages, [&](const Vey_ChapterPage& page) { return page.hasChapter(chapterId); });
}

CampaignTables CampaignTables::load() {
    CampaignTables tables;
    tables.starRewards = readRewardLists(readTable("xml/chapter/chapterreward.xml"), "chapterreward");
    readStarBoxes(tables);
    // The list is a reference, so the assignment fills the array's own element. The counter starts
    // at 1 and names the files chapterpage1.xml to chapterpage3.xml in the order of the types.
    for (int type = 1; Vey_ChapterPageList & list : tables.pageLists) {
        list = Vey_ChapterPageList::readPageList(format("xml/chapter/chapterpage%d.xml", type++));
    }
    return tables;
}

const Vey_ChapterPageList& CampaignTables::pagesOf(int type) const {
    // Static because the function returns a reference, which would dangle if it led to a local
    // list. Callers with an unknown type can loop over it as usual.
    static const Vey_ChapterPageList none;
    const Vey_ChapterPageList* list = elementAt(pageLists, int64_t{type} - 1);
    return list ? *list : none;
}

// Takes the chapter before the type, the reverse of chapterExist and queryPageByTypeAndChapterId.
// Both are int, so swapped arguments compile and look up the wrong chapter.
const Vey_ChapterData* CampaignTables::getChapterData(int chapterId, int type) const {
    return findBy(getChapterArray(type), &Vey_ChapterData::chapterId, chapterId);
}

const Vey_ChapterPage* CampaignTables::queryChapterPage(int type, int pageId) const {
    return pagesOf(type).queryPageById(pageId);
}

const Vey_ChapterPage* CampaignTables::queryPageByTypeAndChapterId(int type, int chapterId) const {
    return pagesOf(type).queryPageByChapterId(chapterId);
}

// The key is the typeId of a chapter's Vey_RewardData, not a chapter id or a box number.
const RewardValues* CampaignTables::getChapterRewardByID(int32_t rewardId) const {
    return valueAt(starRewards, rewardId);
}
