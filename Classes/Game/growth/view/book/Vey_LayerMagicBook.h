// The magic book's shelf: the strip of books, and the selected one with its progress and its chest.
#pragma once

#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/view/book/Vey_NodeBookMagicIcon.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class BookCover;

class Vey_LayerMagicBook : public Zan_LayerWindow {
public:
    /// In the main scene's slot for feature windows.
    static void open();

    Vey_LayerMagicBook();

    /// Selects the book with that place in the strip.
    void onClick(int index);

private:
    void bind(LayoutBinder& layout) override;
    void fillStrip();
    int firstSelection() const;
    /// Null when there are no books.
    Vey_MagicBookData* selectedBook() const;

    void onRestShow(Vey_MagicBookData& book);
    void showLock(const Vey_MagicBookData& book);
    void animate(BookCover& cover, Vey_MagicBookData& book);

    void onCardClick();
    void onClosedClicked();
    void sc_magicBook_book_reward(const MagicBookBookRewardResult& reply);

    std::vector<Ref<Vey_NodeBookMagicIcon>> icons_;
    int selected_ = -1;

    Member<ScrollView> strip_;
    Member<Node> coverHolder_;
    Member<Node> chestHolder_;
    Member<Node> lock_;
    Member<Label> levelNeeded_;
    Member<Label> bookNeeded_;
    Member<ProgressTimer> bar_;
    Member<Node> completeMark_;
};
