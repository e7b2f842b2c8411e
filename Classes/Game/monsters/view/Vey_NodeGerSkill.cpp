#include "Game/monsters/view/Vey_NodeGerSkill.h"

#include "Common/text/Format.h"
#include "engine/nodes/Label.h"

namespace {

std::string describe(const Zan_SkillData& skill, const SkillBonuses& bonuses) {
    std::string text = skill.skillDescription;
    if (bonuses.enchant != 0) text += format("(附魔:+%.1f%%) ", bonuses.enchant);
    if (bonuses.awakening != 0) text += format("(觉醒:+%.1f%%) ", bonuses.awakening / 100);
    if (bonuses.specialization != 0) text += format("(专精:+%.1f%%) ", bonuses.specialization / 100);
    return text;
}

bool isPartOfNumber(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U'%' || c == U'+' || c == U'-';
}

/// A line ends neither inside a bracketed bonus nor inside a number.
bool mayBreakBefore(const std::u32string& text, size_t place) {
    const size_t open = text.rfind(U'(', place - 1);
    const size_t close = text.rfind(U')', place - 1);
    if (open != text.npos && (close == text.npos || close < open)) return false;
    return !(isPartOfNumber(text[place - 1]) && isPartOfNumber(text[place]));
}

/// Gives the label the longest beginning of the text that fits the width and ends where a line may, and
/// answers the rest.
std::string fillLine(Label& label, std::string_view text, float width) {
    const std::u32string characters = engine::decodeUtf8(text);
    size_t length = characters.size();
    label.setText(text);
    while (length > 0 && label.getContentSize().width > width)
        label.setText(engine::encodeUtf8(characters.substr(0, --length)));
    size_t breakAt = length;
    while (breakAt > 0 && breakAt < characters.size() && !mayBreakBefore(characters, breakAt)) --breakAt;
    // A bonus longer than the line is cut where it must be.
    if (breakAt > 0 && breakAt != length) {
        length = breakAt;
        label.setText(engine::encodeUtf8(characters.substr(0, length)));
    }
    return engine::encodeUtf8(characters.substr(length));
}

}  // namespace

Vey_NodeGerSkill::Vey_NodeGerSkill(const Zan_SkillData* skill, const SkillBonuses& bonuses) {
    constexpr Color magicColor{130, 146, 239}, physicalColor{217, 148, 0};
    loadLayout("ccbfiles/obj_general_skillunit.ccbi");
    if (!skill) return;
    const bool isMagic = skill->skillDescription.find("法术") != std::string::npos;
    name_->setText(skill->skillName + ": ");
    kind_->setText(isMagic ? "[法术]" : "[物理]");
    kind_->setColor(isMagic ? magicColor : physicalColor);
    flowText(describe(*skill, bonuses));
}

void Vey_NodeGerSkill::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pSkillName", name_);
    layout.member("m_pSkillType", kind_);
    layout.member("m_pSkillDesc", description_);
    layout.member("secondLine", secondLine_);
}

void Vey_NodeGerSkill::flowText(std::string_view text) {
    const Size oneLine = size_->getContentSize();
    constexpr float gap = 4;
    const float indent = kind_->getText().empty() ? 0 : kind_->getBounds().right() + gap;
    description_->setPositionX(indent);
    secondLine_->setText(fillLine(*description_, text, oneLine.width - indent));
    secondLine_->setColor(description_->getColor());

    // The second line hangs below the layout, which moves up to make room for it.
    const float growth =
        secondLine_->getText().empty() ? 0 : description_->getPosition().y - secondLine_->getPosition().y;
    size_->setPositionY(growth);
    setContentSize({oneLine.width, oneLine.height + growth});
}
