// The static side of the story campaign: the pages and chapters of each difficulty, and the star boxes.
#pragma once

#include <array>

#include "Common/Engine.h"
#include "Game/pve/data/RewardLists.h"

/// The difficulties. The tables also hold a third, which no window shows.
namespace ChapterType {
inline constexpr int easy = 1;
inline constexpr int hard = 2;
inline constexpr size_t count = 3;
}  // namespace ChapterType

/// A chapter pays a box at a third of its stars, at two thirds and at all of them.
inline constexpr size_t starBoxCount = 3;

enum class StarBoxState : uint8_t { closed, open, empty };

/// One star box of a chapter.
struct Vey_RewardData {
    /// A key of the star rewards.
    int32_t typeId = 0;
    void init(const Zan_XmlNode& node) { node.read("id", typeId); }
};

struct Vey_ChapterData {
    int32_t chapterId = 0;
    std::string name;
    std::string description;
    /// Also the name of the layout of its dungeon map.
    std::string actovateIcon;
    std::string disableIcon;
    int32_t needLevel = 0;
    int32_t needPass = 0;
    /// Its place on the page.
    Point location;
    std::vector<Vey_RewardData> rewardArray;

    void init(const Zan_XmlNode& node);
};

struct Vey_ChapterPage {
    int32_t pageId = 0;
    std::string name;
    std::string description;
    std::string background;
    std::string battleBg;
    /// A sprite sheet, or empty.
    std::string resource;
    std::vector<Vey_ChapterData> chapters;

    void init(const Zan_XmlNode& node);
    bool hasChapter(int chapterId) const;
    void loadResource2SpriteCache() const;
};

struct Vey_ChapterPageList {
    std::vector<Vey_ChapterPage> pages;
    /// Those of all pages in file order, repeated ids included.
    std::vector<Vey_ChapterData> chapters;

    static Vey_ChapterPageList readPageList(std::string_view file);
    const Vey_ChapterPage* queryPageById(int pageId) const;
    const Vey_ChapterPage* queryPageByChapterId(int chapterId) const;
};

/// A type outside 1 to 3 has no pages and no chapters.
struct CampaignTables {
    std::array<Vey_ChapterPageList, ChapterType::count> pageLists;
    RewardLists starRewards;
    std::string starBoxSheet;
    /// By box and StarBoxState.
    std::array<std::array<std::string, 3>, starBoxCount> starBoxFrames;

    static CampaignTables load();

    const Vey_ChapterPageList& pagesOf(int type) const;
    const std::vector<Vey_ChapterData>& getChapterArray(int type) const { return pagesOf(type).chapters; }
    const Vey_ChapterData* getChapterData(int chapterId, int type) const;
    bool chapterExist(int type, int chapterId) const { return getChapterData(chapterId, type) != nullptr; }
    const Vey_ChapterPage* queryChapterPage(int type, int pageId) const;
    const Vey_ChapterPage* queryPageByTypeAndChapterId(int type, int chapterId) const;
    const RewardValues* getChapterRewardByID(int32_t rewardId) const;
};
