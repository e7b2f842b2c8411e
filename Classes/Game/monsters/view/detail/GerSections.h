// The sections of a monster's introduction. Each is filled once, and is as high as what it holds.
#pragma once

#include "Game/ui/view/Widget.h"

struct GerData;
struct GerTemplete;

/// A heading and a container on a background: the <gersection> of gerdetail.xml.
class GerSection : public Widget {
protected:
    /// With the names that the layout has for the two.
    explicit GerSection(std::string_view background = "m_pBackground",
                        std::string_view container = "m_pContainer")
        : backgroundName_(background), containerName_(container) {}

    void bind(LayoutBinder& layout) override;
    /// Moves the lower edge by so much, which may be negative. What the section holds hangs from its top.
    void grow(float height);
    /// Grows around content of that height in the container.
    void fit(float contentHeight) { grow(contentHeight - container_->getContentSize().height); }
    /// From the top down; null lines are passed over.
    void showLines(const std::vector<Ref<Node>>& lines);

private:
    std::string_view backgroundName_, containerName_;
    Member<Node> size_, contents_, background_, container_;
};

class Vey_NodeGerDescription : public GerSection {
public:
    explicit Vey_NodeGerDescription(std::string_view text);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> text_;
};

/// The general and the unique skill.
class Vey_NodeGerSkillContainer : public GerSection {
public:
    /// With a monster of the line-up, the skills tell its bonuses.
    explicit Vey_NodeGerSkillContainer(const GerTemplete& kind, const GerData* monster = nullptr);
};

class Vey_NodeGerTalentContainer : public GerSection {
public:
    Vey_NodeGerTalentContainer(const GerTemplete& kind, int rank);
};

/// The first four destinies, two to a row.
class Vey_NodeDestinyContainer : public GerSection {
public:
    explicit Vey_NodeDestinyContainer(const GerData& monster);

private:
    void bind(LayoutBinder& layout) override;

    std::array<Member<Node>, 4> holders_;
};

class Vey_NodeGerAwakeSkillContainer : public GerSection {
public:
    explicit Vey_NodeGerAwakeSkillContainer(const GerData& monster);

private:
    void bind(LayoutBinder& layout) override;

    std::array<Member<Node>, 5> holders_;
};
