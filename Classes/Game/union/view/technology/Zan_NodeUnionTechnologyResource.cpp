/*
 * Shows one material of a technology and keeps its donated and held counts current. The same cell
 * serves in a drawer, where a tap opens the donation pop-up, and inside that pop-up, where it
 * feeds the window with new figures; popup() tells the two apart. Donation replies reach all
 * living cells, so each compares the material and the technology with its own before it changes
 * anything.
 */
#include "Game/union/view/technology/Zan_NodeUnionTechnologyResource.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/union/data/TechnologyRules.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/data/Zan_UniontechnologyDataManager.h"
#include "Game/union/view/technology/Zan_LayerMainUnionTechnology.h"
#include "Game/union/view/technology/Zan_LayerUnionTechnologyResource.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color completeColor{0, 250, 124};
constexpr float reheldSeconds = 1.5f;
/// Above this the cell has no room for the number.
constexpr int64_t mostHeldShown = 99;

}  // namespace

Zan_NodeUnionTechnologyResource::Zan_NodeUnionTechnologyResource(const TecMaterial& material, uint32_t tekID)
    : material_(material), tekID_(tekID) {
    loadLayout("ccbfiles/obj_union_technology_resource.ccbi");
    animate_->setVisible(false);
    tip_->setVisible(false);
    // Draws at once, while the cell has no parent yet: popup() is null here, so the first drawing
    // is that of a drawer cell.
    redrawIfDirty();
    listen(&Zan_NodeUnionTechnologyResource::onDonated);
}

void Zan_NodeUnionTechnologyResource::bind(LayoutBinder& layout) {
    layout.member("m_pNodesize", nodeSize_);
    layout.member("m_pIcon", icon_);
    layout.member("m_pFrame", frame_);
    layout.member("m_pNameTTF", name_);
    layout.member("m_pProgressTTF", progress_);
    layout.member("m_pNodeTip", tip_);
    layout.member("m_pHaveNum", heldLabel_);
    layout.member("m_pNodeAnimate", animate_);
    layout.button("onIconClicked", &Zan_NodeUnionTechnologyResource::onIconClicked);
}

void Zan_NodeUnionTechnologyResource::onResetWnd() {
    const NSGameHelper::IconWidgets icon{.picture = icon_, .name = name_, .frame = frame_};
    if (material_.type == TecMaterial::monster) {
        const auto typeID = static_cast<uint16_t>(material_.typeID);
        NSGameHelper::setMonsterIconDetailByTid(typeID, 0, icon);
        // When the monster's template is found, the name is written again in the manner of its
        // star.
        if (const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(typeID))
            NSGameHelper::setNameByStar(name_, Zan_GerManager::getInstance()->getGerRealNameWithType(typeID),
                                        monster->star);
    } else {
        NSGameHelper::setItemIconDetailByTid(static_cast<int>(material_.typeID), 0, icon);
    }
    updateMaterialNum();
    updateMaterialHaveNum();
}

// Null for a cell in a drawer, which has no such window above it.
Zan_LayerUnionTechnologyResource* Zan_NodeUnionTechnologyResource::popup() const {
    return findAncestor<Zan_LayerUnionTechnologyResource>();
}

void Zan_NodeUnionTechnologyResource::updateMaterialNum() {
    // Reads the total from the data manager instead of adding the reply's amount, so repeated
    // calls do no harm.
    donated_ = Zan_UniontechnologyDataManager::getInstance()->getMaterialNumByID(tekID_, material_.typeID);
    progress_->setText(donationProgress(material_, donated_));
    if (donated_ >= material_.num) progress_->setColor(completeColor);
    // Inside the pop-up the window's bar follows the same total.
    if (auto* window = popup()) window->sc_familytek_donate(donated_);
}

void Zan_NodeUnionTechnologyResource::updateMaterialHaveNum() {
    // When no count can be given, the last known one stays.
    if (const std::optional<int64_t> held = heldAmount(material_)) held_ = *held;
    // The pop-up has its own label for the held amount, so the cell's number and tip are left
    // alone there.
    if (auto* window = popup()) return window->setHaveNum(held_);
    // 99 is still written out; 100 becomes two dots.
    heldLabel_->setText(held_ > mostHeldShown ? ".." : format("%d", held_));
    tip_->setVisible(held_ > 0);
}

void Zan_NodeUnionTechnologyResource::onIconClicked() {
    if (!clickable_) return;
    const Technology* row = Vey_UnionTechnologyConfig::getInstance()->getTechnologyByID(tekID_);
    if (held_ <= 0) return Zan_Message::showMessage(getText("50000038"));
    // A technology without a config row is treated as locked.
    if (!row || Zan_UnionManager::getInstance()->getInfo().level < row->union_level)
        return Zan_Message::showMessage(getText("50000039"));
    if (donated_ >= material_.num) return Zan_Message::showMessage(getText("50000040"));
    // Counts again so that the pop-up opens with the present amount.
    updateMaterialHaveNum();
    auto* window = findAncestor<Zan_LayerMainUnionTechnology>();
    if (!window) return;
    auto popup = make<Zan_LayerUnionTechnologyResource>(material_, tekID_, held_, donated_, material_.num);
    window->pushLayer(popup, Push::onTop);
    // The main window finds the pop-up by this tag when it has to close it on a level-up.
    popup->setTag(Zan_LayerMainUnionTechnology::donationTag);
}

void Zan_NodeUnionTechnologyResource::onDonated(const FamilyTekDonateResult& reply) {
    const bool sameMaterial = reply.donation.materialID == material_.typeID;
    const bool sameTechnology = reply.donation.tekID == tekID_;
    // A donation to another technology also uses up this material, so the held count is renewed
    // for any match of material, while the donated total needs the technology to match too.
    if (reply.result == FamilyTekDonateResult::donated && sameMaterial) {
        if (sameTechnology) {
            if (popup()) {
                animate_->setVisible(true);
                timelines()->play("entry");
            }
            updateMaterialNum();
        }
        // The held count is read after the delay, not at the moment of the reply.
        timers().once("reheld", reheldSeconds, [this] { updateMaterialHaveNum(); });
    } else if (reply.result == FamilyTekDonateResult::donatedSilently && sameMaterial && sameTechnology) {
        updateMaterialNum();
    }
    // Runs whatever the result, since a refusal also answers the request; otherwise the buttons
    // would stay held after it.
    if (auto* window = popup()) window->donationAnswered();
}
