// The pages of the handbook, which collects the monsters and the items, in the order of its tabs. The bag
// opens it at the page of its own tab.
#pragma once

enum class CollectionPage { monsters, equipment, treasures, roleEquipment };
