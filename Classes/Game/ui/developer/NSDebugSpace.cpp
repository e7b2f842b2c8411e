/*
 * Turns tables and fight records into readable text, and sets up small windows for trying out
 * widgets. The two window classes do their setup in their constructors, and runWithScene can put
 * either on the screen in a scene of its own.
 */
#include "Game/ui/developer/NSDebugSpace.h"

#include <ranges>

#include "Common/xml/Zan_XmlManager.h"
#include "Common/xml/Zan_XmlReader.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/growth/view/enchant/Zan_LayerCireCleChange.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/NextFrame.h"

void NSDebugSpace::printTables() {
    constexpr auto levels = "xml/role_level_limit.xml";
    constexpr auto vip = "xml/role_vip_config.xml";
    // Each source is printed only if it could be loaded, so a missing file shortens the output
    // without stopping the rest. The VIP table normally appears twice, once from its file and once
    // from the manager.
    if (const auto document = Zan_XmlReader::readXml(levels)) document->print();
    if (const auto file = Zan_XmlFile::create(vip)) file->print();
    if (const auto* cached = Zan_XmlManager::getInstance()->loadXml(vip)) cached->print();
}

std::string NSDebugSpace::describeFight(const sc_fight& fight) {
    std::string text = fmt::format("result {}\n", fight.result);
    for (const p_fighter& fighter : fight.fighters) {
        text += fmt::format("fighter at {}: type {} hp {}/{} sp {}/{}\n", fighter.position, fighter.typeID,
                            fighter.hp, fighter.hpMax, fighter.sp, fighter.spMax);
    }
    for (const p_action& action : fight.actions) {
        // Changes carry their sign and flags are in hexadecimal: "action 7 by 2: hp -120 sp +25
        // flags 0x3 on 4 5". Without targets the line ends at "on".
        text += fmt::format("action {} by {}: hp {:+} sp {:+} flags {:#x} on", action.actionID, action.actor,
                            action.hpDelta, action.spDelta, action.flags);
        for (const int target : action.targets) text += fmt::format(" {}", target);
        text += '\n';
    }
    return text;
}

void NSDebugSpace::runWithScene(const Ref<Node>& window) {
    const auto scene = make<Scene>();
    scene->addChild(window);
    engine::director().runScene(scene);
}

Vey_LayerScale9SpriteTest::Vey_LayerScale9SpriteTest() {
    // The tick changes the nine-patch's size in every frame.
    engine::keepFramesComing(*this);
    loadLayout("ccbfiles/testlist.ccbi");
}

void Vey_LayerScale9SpriteTest::bind(LayoutBinder& layout) {
    layout.member("test_sprite0", plain_);
    layout.member("test_sprite1", patch_);
}

void Vey_LayerScale9SpriteTest::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    age_ += seconds;
    const Size natural = plain_->getContentSize();
    // The plain sprite gives the unscaled size. Sine and cosine stay within -1 and 1, so the width
    // swings between 2 and 4 times that size and the height between 1 and 3 times; at age 0 both
    // are 3 times.
    patch_->setContentSize({natural.width * (3 + std::sin(age_)), natural.height * (2 + std::cos(age_))});
}

Zan_CircleLayerTest::Zan_CircleLayerTest() {
    constexpr int cardCount = 4;
    constexpr Size ellipse{360, 160};
    std::vector<Ref<Node>> cards;
    const auto& kinds = Zan_GerManager::getInstance()->getGerTempleteMap();
    // Reversing before taking picks the last four keys of the map; the other way round would give
    // the first four. A smaller map gives fewer cards.
    for (const uint16_t kind : kinds | std::views::keys | std::views::reverse | std::views::take(cardCount)) {
        cards.push_back(Zan_NodeGerCard::createWithType(kind));
    }
    // The carousel takes its card size from the first card, so without cards the window stays
    // empty.
    if (cards.empty()) return;
    addCentered(*this, make<Zan_LayerCireCleChange>(ellipse, cards.front()->getContentSize(), 0, cards));
}
