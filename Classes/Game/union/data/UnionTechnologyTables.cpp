/*
 * Fills three vectors from XML when the tables are built, then answers lookups from them. A row
 * type takes its fields from a node in its own init, and the constructor drops the grade rows that
 * name no material. The lookups hand out pointers into the vectors, so a pointer is good only
 * while the tables object lives.
 */
#include "Game/union/data/UnionTechnologyTables.h"

#include "Common/xml/Table.h"

void Technology::init(const Zan_XmlNode& node) {
    node.read("techid", techid).read("techtype", techtype).read("union_level", union_level);
    node.read("level", level).read("maxlevel", maxLevel);
    node.read("techname", techname).read("techicon", techicon).read("techdescription", techdescription);

    const auto addMaterials = [&](std::string_view path, TecMaterial::Type type) {
        for (const Zan_XmlNode* material : node.queryNodesByName(path)) {
            materials.push_back({material->get<uint32_t>("id"), material->get<uint32_t>("num"), type});
        }
    };
    addMaterials("material|item", TecMaterial::item);
    addMaterials("material|ger", TecMaterial::monster);

    // A level has one bonus: the last of these.
    for (const char* path : {"Addbuffs|Addbuff", "Attributes|Attribute"}) {
        // Addbuff rows are read first, so an Attribute row overrides them. With neither, the bonus
        // keeps its zeros.
        for (const TecAttributes& bonus : node.rows<TecAttributes>(path)) attribute = bonus;
    }
}

void UnionTechnologyGarde::init(const Zan_XmlNode& node) {
    // The first attribute that isn't 0 decides the kind. With itemstar 0 and gerstar 4 the row
    // becomes monstersOfStar with tid 4, and itemid is not read. If all three are 0, the row ends
    // as oneItem with tid 0.
    constexpr std::pair<std::string_view, Type> kinds[] = {
        {"itemstar", itemsOfStar}, {"gerstar", monstersOfStar}, {"itemid", oneItem}};
    for (const auto& [attribute, kind] : kinds) {
        type = kind;
        tid = node.get<int32_t>(attribute);
        if (tid != 0) break;
    }
    node.read("num1", grades[0]).read("num2", grades[1]).read("num3", grades[2]);
    node.read("value1", values[0]).read("value2", values[1]).read("value3", values[2]);
}

UnionTechnologyTables::UnionTechnologyTables()
    : technologies_(readRows<Technology>("xml/union/union_technology.xml", "technologys|technology")),
      grades_(readRows<UnionTechnologyGarde>("xml/union/union_technology_grade.xml", "grades|grade")),
      descriptions_(
          readRows<UnionTechnologyDes>("xml/union/union_technology_typedes.xml", "typedess|typedes")) {
    // Has to happen before a pointer into grades_ is handed out, since erasing shifts the rows
    // behind the gap.
    std::erase_if(grades_, [](const UnionTechnologyGarde& grade) { return grade.tid == 0; });
}

const Technology* UnionTechnologyTables::getTechnologyByID(uint32_t id) const {
    return findBy(technologies_, &Technology::techid, id);
}

std::vector<const Technology*> UnionTechnologyTables::getArrayByUnionLevel(int unionLevel) const {
    std::vector<const Technology*> unlocked;
    for (const Technology& row : technologies_) {
        // Level 0 keeps out a technology's higher levels, and the union level must match exactly:
        // for 5, a row that needs 4 is left out.
        if (row.union_level == unionLevel && row.level == 0) unlocked.push_back(&row);
    }
    return unlocked;
}

const UnionTechnologyGarde* UnionTechnologyTables::getGradeBytype(UnionTechnologyGarde::Type type,
                                                                  int32_t tid) const {
    return findIf(grades_, [&](const auto& grade) { return grade.type == type && grade.tid == tid; });
}

std::string UnionTechnologyTables::getTecDesByType(int32_t type) const {
    const UnionTechnologyDes* row = findBy(descriptions_, &UnionTechnologyDes::type, type);
    return row ? row->des : "";
}
