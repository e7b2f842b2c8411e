/*
 * Checks how the raid tables turn their XML into records, and that the tables in place refer to
 * things that exist. Most tests write a small table and then call load, which has to come second
 * because it reads what was written. They pin down how ids are cut, that the first of two equal
 * keys wins, and how the time left picks a dragon box. The last test writes nothing: it follows
 * the names in the loaded tables to pictures, layouts and items.
 */
#include "Game/items/data/ItemManager.h"
#include "Game/raids/data/RaidTables.h"
#include "engine/platform/Files.h"
#include "engine/render/Pictures.h"
#include "tests/support/game/GameTest.h"

namespace {

using RaidTablesTest = GameTest;

void expectPictures(std::initializer_list<std::string> names) {
    for (const std::string& name : names) EXPECT_TRUE(engine::hasPicture(name)) << name;
}

// Folder and name are joined as they are, so the folder needs its closing slash, or is empty when
// the names bring their own path.
void expectLayouts(std::string_view folder, std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        EXPECT_TRUE(engine::files().read(std::string(folder) + name)) << name;
}

TEST_F(RaidTablesTest, AircraftAreReadInTenthsAndARepeatedIdKeepsItsFirstRow) {
    // Id 65537 is 0x10001 and is cut to its low 16 bits, 1, so the row named "again" repeats it
    // and is dropped. Speed 25 becomes 2.5, and the icon gets its folder put in front.
    writeTable("xml/item/megaaircraft.xml", R"(<any>
        <aircraft Id="65537" Name="a" speed="25" nextid="2" Icon="a.ccbi">
            <updateneed><item typeid="20007" num="500"/><item typeid="9" num="1"/></updateneed>
        </aircraft>
        <aircraft Id="1" Name="again"/>
        <aircraft Id="2"/></any>)");
    const auto aircraft = KarosTables::load().aircraft;
    const Vey_KarosAirCraftTemplete& first = aircraft.at(1);
    EXPECT_EQ(std::tie(first.name, first.speed, first.nextID, first.iconPath),
              std::tuple("a", 2.5f, 2, "ccbfiles/a.ccbi"));
    // The costs keep the order of the file; a row without any, like aircraft 2, gets an empty
    // list.
    EXPECT_EQ(first.upgradeCost, (RewardValues{{RewardKind::item, 20007, 500}, {RewardKind::item, 9, 1}}));
    EXPECT_TRUE(aircraft.at(2).upgradeCost.empty());
}

// A nature is cut to its low byte, as the Twins bosses' display numbers are; a repeated nature keeps its
// first row.
TEST_F(RaidTablesTest, IslandsAreKeyedByTheirNatureAndARepeatedNatureKeepsItsFirstRow) {
    writeTable("xml/item/dragonmine.xml", R"(<any resource1="a.plist" resource2="b.plist" resource3="c.plist">
        <mine enchant="3" mine_name="fire" enchantpic="fire.png" relive="up.png"/>
        <mine enchant="3" mine_name="again" enchantpic="again.png"/>
        <mine enchant="1001" mine_name="twin" gerResource="twin.png"/></any>)");
    const DragonTables tables = DragonTables::load();
    EXPECT_EQ(tables.islandSheets, (std::array<std::string, 3>{"a.plist", "b.plist", "c.plist"}));
    ASSERT_EQ(tables.islands.size(), 2u);
    const Vey_DragonIslandTemplete& fire = tables.islands.at(3);
    EXPECT_EQ(std::tie(fire.name, fire.enchantpic, fire.active), std::tuple("fire", "fire.png", "up.png"));
    // 1001 is 0x3e9, whose low byte e9 is -23 when signed. A lookup has to make the same cut, as
    // plain 1001 would miss.
    EXPECT_EQ(tables.islands.at(static_cast<int8_t>(1001)).gerResouce, "twin.png");
}

TEST_F(RaidTablesTest, TheStageClockWalksTheBoxesInIdOrder) {
    // The rows are written with the higher id first, so reading them in file order would fail the
    // cases below.
    writeTable("xml/item/dragonBox.xml",
               R"(<any><reward Id="200" Time="1800"/><reward Id="1" Time="600"/></any>)");
    const DragonTables tables = DragonTables::load();
    // Time is counted back from the end: box 200 covers the last 1800 seconds and box 1 the 600
    // before. With 2410 left, 2410 - 1800 gives box 1 with 610, although that is more than its own
    // 600. At 1801 box 1 has one second left, and at 1800 box 200 takes over.
    const std::array<int, 3> cases[] = {
        {2410, 1, 610}, {2400, 1, 600}, {1801, 1, 1}, {1800, 200, 1800}, {1, 200, 1}};
    for (const auto& [secondsToEnd, box, secondsLeft] : cases) {
        const auto stage = tables.stageAt(secondsToEnd);
        ASSERT_TRUE(stage) << secondsToEnd;
        EXPECT_EQ(std::tuple(stage->box->boxID, stage->secondsLeft), std::tuple(box, secondsLeft));
    }
    EXPECT_FALSE(tables.stageAt(0));
}

TEST_F(RaidTablesTest, TheSamplesNameOnlyWhatExists) {
    const KarosTables karos = KarosTables::load();
    const DragonTables dragon = DragonTables::load();
    const GalacticaTables galactica = GalacticaTables::load();
    // With an empty table the loops below would check nothing and still pass.
    ASSERT_FALSE(karos.aircraft.empty() || karos.mines.empty() || dragon.islands.empty() ||
                 galactica.ships.empty() || galactica.endPoints.empty());
    EXPECT_TRUE(dragon.stageAt(1));

    const KarosMineArt& art = karos.mineArt;
    // The sheets are loaded before any picture is looked up, since pictures inside a sheet are
    // found by name once it is loaded.
    for (const std::string& sheet : {art.res, art.resIland}) engine::loadSheet(sheet);
    for (const std::string& sheet : dragon.islandSheets) engine::loadSheet(sheet);
    expectPictures({art.resAttck, art.resDef});
    expectLayouts("ccbfiles/",
                  {art.imageNormal, art.imageOuring, art.imageOured, art.imageEning, art.imageEned});
    for (const auto& [id, aircraft] : karos.aircraft) {
        expectPictures({aircraft.iconResource});
        // The folder is empty because loading has already put ccbfiles/ in front of this path.
        expectLayouts("", {aircraft.iconPath});
        // A next id of 0 ends the chain of upgrades; any other must lead to a row in the table.
        EXPECT_TRUE(aircraft.nextID == 0 || karos.aircraft.contains(aircraft.nextID));
        for (const RewardTempleteValue& cost : aircraft.upgradeCost) {
            EXPECT_TRUE(ItemManager::getInstance()->getItemTempleteByID(cost.valueID)) << cost.valueID;
        }
    }
    for (const auto& [id, mine] : karos.mines)
        expectPictures({mine.gerResouce, mine.resourceBg, mine.islandResource});
    for (const auto& [id, look] : dragon.islands) {
        expectPictures({look.gerResouce, look.resourceBg, look.islandResource, look.active, look.deadResource,
                        look.enchantpic});
        // The boss's effect is a layout of its own.
        expectLayouts("ccbfiles/", {look.efcResource});
    }
    for (const auto& [id, point] : galactica.endPoints) expectPictures({point.resouce});
    for (const auto& [id, ship] : galactica.ships) expectLayouts("ccbfiles/", {ship.resouce});
}

}  // namespace
