// The column of sections in a monster's details: from the top its skills, destinies, talents, awakenings and
// description.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Node.h"

struct GerData;

class Vey_LayerGerIntroduction : public Node {
public:
    /// Empty for a monster without a template.
    explicit Vey_LayerGerIntroduction(const GerData& monster);

    /// Counted from the bottom. Null beyond the last.
    Node* getChildByIndex(size_t index) const;

private:
    void sortContainer();
};
