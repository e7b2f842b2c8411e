/*
 * Fills the handbook's grid with the pictures of one page at a time. A tap on a tab goes through
 * showPage, which stores the page and calls dirty(); onResetWnd then takes that page's pictures
 * from Zan_DataShowPic, drops those without a template and hands the rest to the grid, which gets
 * a HandbookCell for a picture. The gather messages named in the constructor ask for the same
 * redraw.
 */
#include "Game/monsters/view/handbook/Zan_LayerShowPic.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Widget.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

using Page = Zan_DataShowPic::Page;

struct Tab {
    std::string_view member;
    std::string_view selector;
};

/// In the order of the pages.
constexpr Tab tabs[] = {{"btGer", "onGerClicked"},
                        {"btEquip", "onEquipClicked"},
                        {"btTreasure", "onTreasureClicked"},
                        {"bRoleEquip", "onRoleEquipClicked"}};

// Monsters are looked up among the monster templates, any other page's ids among the item
// templates. An id that is in neither is logged and left out of the grid, so it gets no empty
// cell.
bool hasTemplate(Page page, uint16_t id) {
    const bool known = page == Page::monsters
                           ? Zan_GerManager::getInstance()->getGerTempleteMap().contains(id)
                           : ItemManager::getInstance()->getItemTempleteByID(id) != nullptr;
    if (!known) logInfo("unkown gerTemplete: {}", id);
    return known;
}

class HandbookCell : public Widget {
public:
    // loadLayout comes first, because the show methods and the mark below use the members that
    // bind takes from the layout.
    HandbookCell(Page page, Zan_PicShow picture) : picture_(picture), isMonster_(page == Page::monsters) {
        loadLayout("ccbfiles/obj_handbook_icon.ccbi");
        isMonster_ ? showMonster() : showItem();
        // A picture that is not gathered yet still shows its icon and name; the mark alone tells
        // it apart.
        missingMark_->setVisible(!Zan_DataShowPic::getInstance()->isGathered(page, picture));
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("ItemIcon", icon_);
        layout.member("IconFrame", frame_);
        layout.member("name", name_);
        layout.member("invalid", missingMark_);
        layout.button("onDetailClicked", [this] {
            isMonster_ ? openGerDetailByType(picture_.id, picture_.shape) : openItemDetailByType(picture_.id);
        });
    }

    void showMonster() {
        if (const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(picture_.id))
            show(kind->getGerFace(picture_.shape), kind->getGerName(picture_.shape), kind->star);
    }

    void showItem() {
        if (const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(picture_.id))
            show(kind->icon, kind->name, kind->itemStar);
    }

    void show(std::string_view icon, std::string_view name, int star) {
        NSGameHelper::setSpriteFrame(icon_, icon);
        // The star picks the frame, from the monster or the item set, so isMonster_ has to be set
        // before this runs.
        NSGameHelper::setHeadFrame(frame_, star, isMonster_ ? HeadFrame::monster : HeadFrame::item);
        name_->setText(name);
    }

    Member<Sprite> icon_, frame_;
    Member<Label> name_;
    Member<Node> missingMark_;
    Zan_PicShow picture_;
    bool isMonster_;
};

}  // namespace

Zan_LayerShowPic::Zan_LayerShowPic(Page page) : page_(page) {
    loadLayout("ccbfiles/gui_main_handbook.ccbi");
    redrawOn({GatherGetListReply::id, GatherNew::id});
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Zan_LayerShowPic::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", gridHolder_);
    layout.member("emptyNote", emptyNote_);
    // The index is both the row in `tabs` and the number of the Page: index 1 binds btEquip, and
    // its button opens static_cast<Page>(1). A new page needs its row at the matching index and a
    // larger tabs_.
    for (size_t index = 0; index < tabs_.size(); ++index) {
        layout.member(tabs[index].member, tabs_[index]);
        layout.button(tabs[index].selector, [this, index] { showPage(static_cast<Page>(index)); });
    }
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
}

void Zan_LayerShowPic::onResetWnd() {
    updateButtonSelect();
    std::vector<Zan_PicShow> pictures = Zan_DataShowPic::getInstance()->getShownPictures(page_);
    // The filter runs before the note is decided, so a page whose pictures all lack a template
    // counts as empty too.
    std::erase_if(pictures, [this](const Zan_PicShow& picture) { return !hasTemplate(page_, picture.id); });
    emptyNote_->setVisible(pictures.empty());
    // The page is captured by value, so a cell is built for the page that its picture came from,
    // even if page_ has changed by then.
    grid_.show(gridHolder_, std::move(pictures),
               [page = page_](const Zan_PicShow& picture) { return make<HandbookCell>(page, picture); });
}

void Zan_LayerShowPic::updateButtonSelect() {
    // The shown page's tab is disabled, so it cannot be tapped again, which would scroll its grid
    // back to the top.
    for (size_t index = 0; index < tabs_.size(); ++index)
        tabs_[index]->setEnabled(static_cast<Page>(index) != page_);
}

void Zan_LayerShowPic::showPage(Page page) {
    page_ = page;
    // Without this the new page would open at the row to which the last one was scrolled.
    grid_.scrollToRow(0);
    dirty();
}
