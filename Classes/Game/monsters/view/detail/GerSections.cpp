/*
 * Builds the sections of a monster's introduction. Each constructor loads its layout and then
 * fills the container; the sections whose content varies in height end by resizing themselves
 * through fit() or grow(). The layout is loaded in the derived constructors and not in
 * GerSection's, because a virtual bind() called during the base's construction would not reach the
 * override.
 */
#include "Game/monsters/view/detail/GerSections.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/GerDetailRules.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/view/detail/Vey_NodeAwakeSkill.h"
#include "Game/monsters/view/detail/Vey_NodeDestinyUnit.h"
#include "Game/monsters/view/detail/Vey_NodeGerTalentSkill.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

namespace {

const Zan_SkillData* skillAt(const GerTemplete& kind, int index) {
    return Zan_SkillManager::getInstance()->getSkillDataByID(kind.getSkillIDByIndex(index));
}

}  // namespace

// An override has to call this as well as bind its own members, or grow() would have no nodes to
// resize.
void GerSection::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("contents", contents_);
    layout.member(backgroundName_, background_);
    layout.member(containerName_, container_);
}

// Heights count upward from the lower edge, so the contents rise by what is added: growing from
// 100 to 130 moves them from y 0 to 30 and keeps their distance from the top.
void GerSection::grow(float height) {
    for (Node* node : {static_cast<Node*>(this), size_.get(), background_.get()})
        node->setContentSize({node->getContentSize().width, node->getContentSize().height + height});
    contents_->setPositionY(contents_->getPosition().y + height);
}

// Lines are placed by their middles. In a container 100 high, lines of 40 and 80 get y 80 and 20,
// and the 120 used makes the section grow by 20.
void GerSection::showLines(const std::vector<Ref<Node>>& lines) {
    const float top = container_->getContentSize().height;
    float used = 0;
    for (const Ref<Node>& line : lines) {
        if (!line) continue;
        const Size size = line->getContentSize();
        container_->addChild(line)->setPosition({size.width / 2, top - used - size.height / 2});
        used += size.height;
    }
    // To be called once for a section: the container keeps its own height, so a second call would
    // add the same difference again.
    fit(used);
}

Vey_NodeGerDescription::Vey_NodeGerDescription(std::string_view text)
    : GerSection("m_pBackground", "m_pDescContainer") {
    loadLayout("ccbfiles/obj_general_description.ccbi");
    // The width stays and the height is left open before the text is set, so that the height
    // measured below is that of the wrapped text.
    text_->setDimensions({text_->getDimensions().width, 0});
    text_->setText(text);
    fit(text_->getContentSize().height);
}

void Vey_NodeGerDescription::bind(LayoutBinder& layout) {
    GerSection::bind(layout);
    layout.member("m_pNodeDesc", text_);
}

Vey_NodeGerSkillContainer::Vey_NodeGerSkillContainer(const GerTemplete& kind, const GerData* monster)
    : GerSection("m_pNodeBackground") {
    loadLayout("ccbfiles/obj_general_skill.ccbi");
    const auto line = [&](GerSkill which) -> Ref<Node> {
        const Zan_SkillData* skill = skillAt(kind, static_cast<int>(which));
        // The null line is passed over by showLines(), so the other skill takes its place without
        // a gap.
        if (!skill) return nullptr;
        return make<Vey_NodeGerSkill>(skill, monster ? skillBonuses(*monster, which) : SkillBonuses{});
    };
    showLines({line(GerSkill::general), line(GerSkill::unique)});
}

Vey_NodeGerTalentContainer::Vey_NodeGerTalentContainer(const GerTemplete& kind, int rank) {
    loadLayout("ccbfiles/obj_general_nature.ccbi");
    std::vector<Ref<Node>> lines;
    for (int index = firstTalentIndex; index < std::ssize(kind.skillIDs); ++index) {
        // The index handed on is the place in skillIDs, not the number of the line, and so stays
        // right when a skill before it is missing.
        if (const Zan_SkillData* skill = skillAt(kind, index))
            lines.push_back(make<Vey_NodeGerTalentSkill>(skill, index, rank));
    }
    showLines(lines);
}

Vey_NodeDestinyContainer::Vey_NodeDestinyContainer(const GerData& monster) {
    constexpr size_t cellsPerRow = 2;
    loadLayout("ccbfiles/obj_general_partner.ccbi");
    // The cells close ranks, so that none is left in a row that is dropped.
    size_t count = 0;
    // The index runs over destinies and the count over holders: if destiny 1 gives no cell, 0, 2
    // and 3 land in holders 0, 1 and 2.
    for (int index = 0; index < std::ssize(holders_); ++index) {
        if (const auto cell = Vey_NodeDestinyUnit::create(monster, index))
            addCentered(*holders_[count++], cell);
    }
    // Up to two cells leave the second row empty, and its height is taken off. The first row stays
    // even when there is no cell at all.
    if (count <= cellsPerRow) grow(-Vey_NodeDestinyUnit::getNodeSize().height);
}

void Vey_NodeDestinyContainer::bind(LayoutBinder& layout) {
    GerSection::bind(layout);
    layout.members("m_pNodeDestiny{}", holders_);
}

Vey_NodeGerAwakeSkillContainer::Vey_NodeGerAwakeSkillContainer(const GerData& monster) {
    loadLayout("ccbfiles/obj_general_awake.ccbi");
    const int slots = Vey_AwakeManager::getInstance()->tables().slotCount(monster.typeID);
    // Ends at the monster's slots or at the holders, whichever are fewer. Slot 1 goes into holder
    // 0.
    for (uint8_t slot = 1; slot <= slots && slot <= holders_.size(); ++slot) {
        const uint32_t* skill = slot <= monster.awakeMap.size() ? valueAt(monster.awakeMap, slot) : nullptr;
        addCentered(*holders_[slot - 1u], make<Vey_NodeAwakeSkill>(skill ? *skill : 0));
    }
}

void Vey_NodeGerAwakeSkillContainer::bind(LayoutBinder& layout) {
    GerSection::bind(layout);
    layout.members("m_pNode{}", holders_);
}
