/*
 * Builds the comparison as a scene: the shown trainer's labels and cards on one side, the player's
 * on the other. The public constructors pick the functions that make the cards and hand them, as
 * Columns, to one protected constructor, which loads the layout and fills both columns. The
 * player's labels come from the local data, while his cards come from a given record if there is
 * one. Closing pops the scene once and then lets go of unused resources.
 */
#include "Game/pvp/compare/view/Zan_SceneTeamCompare.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/GerData.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pvp/compare/view/Zan_NodeTeamCompare.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

/// The local line-up, its empty places left out.
Zan_DataTeamCompare ownLineUp() {
    const auto* role = Zan_RoleData::getInstance();
    const auto* team = Zan_TeamData::getInstance();
    Zan_DataTeamCompare own{role->getUID(), role->getName(), role->getLevel(), team->getFightPower(), {}};
    for (size_t index = 0; index < teamSize; ++index) {
        // Later members move up over an empty slot: with only slots 0 and 2 filled, the list holds
        // two entries, in slot order.
        if (const GerData* ger = team->getTeamData(static_cast<int>(index)).ger)
            own.team.push_back({ger->quallity, ger->level, ger->typeID});
    }
    return own;
}

/// The column holds the first card in its middle; the others follow below it. A line-up holds no more than
/// its slots, whatever count the server sends: a card for each of thousands would freeze the game.
void fillColumn(Node& column, const Zan_DataTeamCompare& team,
                const std::function<Ref<Node>(const Vey_GerView&, uint32_t)>& makeCard) {
    const Size size = column.getContentSize();
    float row = 0;
    for (const Vey_GerView& monster : team.team | std::views::take(teamSize)) {
        // Each row lies one column height below the last, so the column node is as tall as one
        // card's step. With a height of 100 the cards sit at 50, -50 and -150.
        column.addChild(makeCard(monster, team.roleID))
            ->setPosition({size.width / 2, size.height * (0.5f - row++)});
    }
}

}  // namespace

Zan_SceneTeamCompare::Zan_SceneTeamCompare(Zan_DataTeamCompare shown, bool team3v3)
    : Zan_SceneTeamCompare(std::move(shown),
                           Columns{[team3v3](const Vey_GerView& monster, uint32_t roleID) {
                                       return make<Zan_NodeTeamCompare>(monster, roleID, team3v3);
                                   },
                                   [](const Vey_GerView& monster, uint32_t roleID) {
                                       // The player's own cards ask for the plain line-up even
                                       // when the shown trainer's ask for the 3v3 team.
                                       return make<Zan_NodeTeamCompare>(monster, roleID, false);
                                   },
                                   std::nullopt}) {}

// Runs before the fields of a derived class exist, so the player's reported team has to come in
// with `columns`; Vey_SceneTeamCompare's own_ is not there to be read yet.
Zan_SceneTeamCompare::Zan_SceneTeamCompare(Zan_DataTeamCompare shown, Columns columns)
    : shown_(std::move(shown)) {
    // Binds the labels and columns that showColumns writes to, so the two calls cannot change
    // places.
    loadLayout("ccbfiles/gui_result_compareteam.ccbi");
    showColumns(columns);
}

Ref<Scene> Zan_SceneTeamCompare::scene(Zan_DataTeamCompare shown, bool team3v3) {
    return sceneWith(make<Zan_SceneTeamCompare>(std::move(shown), team3v3));
}

void Zan_SceneTeamCompare::bind(LayoutBinder& layout) {
    layout.member("enemy_role_name", enemyName_);
    layout.member("enemy_level", enemyLevel_);
    layout.member("enemy_role_power", enemyPower_);
    layout.member("my_role_name", ownName_);
    layout.member("my_role_level", ownLevel_);
    layout.member("my_role_power", ownPower_);
    layout.member("enemy_pos", enemyColumn_);
    layout.member("my_pos", ownColumn_);
    layout.button("onCloseClick", &Zan_SceneTeamCompare::onBackClicked);
    layout.button("onTeamClicked", [] { logInfo("onTeamClicked."); });
}

void Zan_SceneTeamCompare::showColumns(const Columns& columns) {
    enemyName_->setText(shown_.name);
    enemyLevel_->setText(std::string("Lv.") + shown::level(shown_.roleLevel));
    enemyPower_->setText(shown::count(shown_.roleFightPower));
    fillColumn(*enemyColumn_, shown_, columns.shownCard);

    // The labels are the local player's, whichever team the column shows.
    const Zan_DataTeamCompare local = ownLineUp();
    ownName_->setText(local.name);
    ownLevel_->setText(std::string("Lv.") + shown::level(local.roleLevel));
    ownPower_->setText(shown::count(local.roleFightPower));
    // A given record replaces the cards and the role id they ask with, but its name, level and
    // power are not shown.
    fillColumn(*ownColumn_, columns.own.value_or(local), columns.ownCard);
}

void Zan_SceneTeamCompare::onBackClicked() {
    // The first tap sets the flag. Without it, a second tap before the scene is gone would pop the
    // scene beneath as well.
    if (std::exchange(leaving_, true)) return;
    engine::director().popScene();
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
}

// The world king's

namespace {

Ref<Node> worldKingCard(const Vey_GerView& monster, uint32_t roleID) {
    // Marked as a fighter's card, so it asks through the world king even when the player has not
    // signed up.
    return make<Vey_NodeTeamCompare>(monster, roleID, true);
}

Ref<Node> localCard(const Vey_GerView& monster, uint32_t roleID) {
    // Without the mark, the card asks through the world king only while the player is signed up.
    return make<Vey_NodeTeamCompare>(monster, roleID, false);
}

}  // namespace

Vey_SceneTeamCompare::Vey_SceneTeamCompare(Zan_DataTeamCompare shown)
    : Zan_SceneTeamCompare(std::move(shown), Columns{worldKingCard, localCard, std::nullopt}) {}

// The record is needed twice. The base is initialised first, so it gets a copy, and only then is
// the record moved into own_; moving it in the base's call would leave own_ with an emptied one.
// Both columns use fighters' cards here.
Vey_SceneTeamCompare::Vey_SceneTeamCompare(Zan_DataTeamCompare shown, Zan_DataTeamCompare own)
    : Zan_SceneTeamCompare(std::move(shown), Columns{worldKingCard, worldKingCard, own}),
      own_(std::move(own)) {}

Ref<Scene> Vey_SceneTeamCompare::scene(Zan_DataTeamCompare shown) {
    return sceneWith(make<Vey_SceneTeamCompare>(std::move(shown)));
}

Ref<Scene> Vey_SceneTeamCompare::scene(Zan_DataTeamCompare shown, Zan_DataTeamCompare own) {
    return sceneWith(make<Vey_SceneTeamCompare>(std::move(shown), std::move(own)));
}
