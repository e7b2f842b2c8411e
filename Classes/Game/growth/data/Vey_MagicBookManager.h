// The magic book: a series of books that the player fills by feeding them monsters. A request shows the
// wait box, and the window that asked removes it on success.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/growth/data/MagicBookMessages.h"
#include "Game/growth/data/Vey_MagicBookData.h"

/// Where one of an entry's three forms stands.
enum class FormState { waiting, wantsMonster, picked, collected };

class Vey_MagicBookManager : public Singleton<Vey_MagicBookManager>, private MessageListener {
public:
    Vey_MagicBookManager();

    const std::vector<Vey_MagicBookData>& getArray() const { return table_.books; }
    const std::string& getResFile() const { return table_.resFile; }
    /// Both count from 1; null when there is none. The windows note in them what was picked and shown.
    Vey_MagicBookData* findBook(int bookID);
    Vey_MagicBookGerData* findEntry(int bookID, int order);
    Vey_MagicBookGerData* findLastBookEntry(int order) { return findEntry(lastBookID_, order); }

    /// Whether the trainer has the book's level and has completed the book before it.
    bool isOpen(const Vey_MagicBookData& book) const;
    /// The owned monsters that could fill the form (0 to 2), in display order.
    static std::vector<uint64_t> candidatesFor(const Vey_MagicBookGerData& entry, int form);
    /// Of an entry of the last book. A pick that no longer fits the form counts as none.
    FormState stateOfForm(const Vey_MagicBookGerData& entry, int form) const;
    /// Whether the last book is open and the player has a monster for the entry's next form.
    bool hasMonsterFor(const Vey_MagicBookGerData& entry) const;

    /// The trainer level that the feature as a whole needs.
    int16_t getLevelLimit() const { return levelLimit_; }
    void setLevelLimit(int16_t level) { levelLimit_ = level; }
    void setLastRoleLevel(int32_t level);

    /// What the replies on their way refer to.
    int8_t getLastBookID() const { return lastBookID_; }
    void setLastBookID(int8_t bookID) { lastBookID_ = bookID; }
    int8_t getBoxBookID() const { return boxBookID_; }
    int16_t getLastOrder() const { return lastOrder_; }
    int16_t getLastPos() const { return lastPos_; }

    void cs_magicbook_summary();
    void cs_magicBook_book_info(int8_t bookID);
    /// `pos` is the form plus 1.
    void cs_magicbook_swallow_ger(int8_t bookID, int16_t order, uint64_t gerID, int8_t pos);
    void cs_magicbook_picture_reward(int8_t bookID, int8_t order);
    void cs_magicBook_book_reward(int8_t bookID);

private:
    bool isLastBookOpen() const;

    void sc_magicbook_summary(const MagicBookSummaryReply& reply);
    void sc_magicBook_book_info(const MagicBookBookInfoReply& reply);
    void sc_magicbook_book_detail(const MagicBookBookDetail& push);
    void sc_magicbook_swallow_ger(const MagicBookSwallowGerResult& reply);
    void sc_magicbook_picture_reward(const MagicBookPictureRewardResult& reply);
    void sc_magicBook_book_reward(const MagicBookBookRewardResult& reply);

    MagicBookTable table_ = MagicBookTable::load();
    int16_t levelLimit_ = 0;
    int8_t lastBookID_ = 0;
    int8_t boxBookID_ = 0;
    int16_t lastOrder_ = 0;
    int16_t lastPos_ = 0;
};
