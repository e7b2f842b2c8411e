// Everything about one monster, owned or only a kind: its card and numbers, its three forms and, to scroll
// through, its introduction.
#pragma once

#include "Game/monsters/data/GerRules.h"
#include "Game/monsters/view/detail/Vey_LayerGerAttribute.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/StarRow.h"

struct GerData;
struct GerTemplete;

class Vey_LayerGerDetail : public Vey_FunctionMainWnd {
public:
    static Ref<Vey_LayerGerDetail> createWithGerID(uint64_t uid) {
        return make<Vey_LayerGerDetail>(uid, 0, 1);
    }
    static Ref<Vey_LayerGerDetail> create(uint16_t typeId, int form) {
        return make<Vey_LayerGerDetail>(0, typeId, form);
    }

    /// The kind and form count only while the uid is 0.
    Vey_LayerGerDetail(uint64_t uid, uint16_t typeId, int form);

    void showOnScene();
    void setUid(uint64_t uid) { show(uid, 0, 1); }
    void setTid(uint16_t typeId, int form) { show(0, typeId, form); }
    /// Scrolls the introduction to its top, if it has a section with that index.
    void setScrollViewOffset(size_t index);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void show(uint64_t uid, uint16_t typeId, int form);
    /// The owned monster, or a specimen of the kind. Empty when there is no such monster or kind.
    std::optional<GerData> shownMonster() const;
    void resetByData(const GerData& monster, const GerTemplete& kind);
    void showForms(const GerTemplete& kind, int presentForm);
    void onAttributeClicked();

    Member<Node> contents_, emptyNote_, cardHolder_, introductionHolder_;
    Member<Label> name_, level_, attack_, hp_, talents_;
    Member<engine::ProgressTimer> expBar_;
    StarRow stars_;
    std::array<Member<Label>, gerFormCount> formNames_, formCaptions_;
    std::array<Member<Node>, gerFormCount> formHolders_;
    Ref<ScrollView> scrollView_;
    GerAttributeOpener attributes_{*this, "没有查询到宠物信息"};
    uint64_t uid_;
    uint16_t typeId_;
    int form_;
};

/// The name under which most of the game asks for it.
using Zan_LayerGerDetail = Vey_LayerGerDetail;
