// One owned monster, as the server reported it.
#pragma once

#include <initializer_list>
#include <stdexcept>

#include "Common/net/Wire.h"
#include "Game/monsters/data/GerTemplete.h"

/// An ordered map of a few entries under small keys, such as a monster's awakening slots or damage-rate
/// types. Its entries lie sorted in the record itself, so that a record is decoded, moved and freed without
/// the heap; past `Room` entries they move, all together, to a list of their own.
template <class Key, class Value, size_t Room>
class SmallMap {
    static_assert(Room > 0 && Room < 256);

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    SmallMap() = default;
    SmallMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    iterator begin() { return spilled() ? spill_.data() : room_.data(); }
    iterator end() { return begin() + size(); }
    const_iterator begin() const { return spilled() ? spill_.data() : room_.data(); }
    const_iterator end() const { return begin() + size(); }
    size_t size() const { return spilled() ? spill_.size() : used_; }
    bool empty() const { return size() == 0; }

    iterator find(const Key& key) {
        const iterator found = lowerBound(key);
        return found != end() && found->first == key ? found : end();
    }
    const_iterator find(const Key& key) const { return const_cast<SmallMap*>(this)->find(key); }
    bool contains(const Key& key) const { return find(key) != end(); }

    /// Throws std::out_of_range when the key is missing, as the standard maps do.
    Value& at(const Key& key) {
        const iterator found = find(key);
        if (found == end()) throw std::out_of_range("SmallMap::at");
        return found->second;
    }
    const Value& at(const Key& key) const { return const_cast<SmallMap*>(this)->at(key); }

    Value& operator[](const Key& key) {
        const bool spilled = !spill_.empty();
        value_type* const first = spilled ? spill_.data() : room_.data();
        const size_t count = spilled ? spill_.size() : used_;
        // Entries come from the wire in their order, so the search starts at the end, where one past the last
        // is found at the first look; in the room it steps back. A few plain steps, since every entry of a
        // long reply comes here.
        size_t at = count;
        if (count > 0 && !(first[count - 1].first < key)) {
            if (spilled) {
                at = static_cast<size_t>(lowerBound(key) - first);
            } else {
                while (at > 0 && !(first[at - 1].first < key)) --at;
            }
        }
        if (at < count && first[at].first == key) return first[at].second;
        if (!spilled && used_ < Room) {
            // Most often the new entry goes last, and nothing moves.
            if (at < count) std::move_backward(first + at, first + count, first + count + 1);
            first[at] = {key, Value{}};
            ++used_;
            return first[at].second;
        }
        if (!spilled) {
            spill_.reserve(2 * Room);
            spill_.assign(room_.begin(), room_.end());
            used_ = 0;
        }
        return spill_.insert(spill_.begin() + static_cast<std::ptrdiff_t>(at), {key, Value{}})->second;
    }

    size_t erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) return 0;
        if (spilled()) {
            spill_.erase(spill_.begin() + (found - begin()));
        } else {
            std::move(found + 1, end(), found);
            --used_;
        }
        return 1;
    }

    /// Removes the entries that pass the test, as `std::erase_if` does for the standard maps.
    friend size_t erase_if(SmallMap& map, auto test) {
        const size_t before = map.size();
        if (map.spilled()) {
            std::erase_if(map.spill_, test);
        } else {
            const auto kept = std::remove_if(map.room_.begin(), map.room_.begin() + map.used_, test);
            map.used_ = static_cast<uint8_t>(kept - map.room_.begin());
        }
        return before - map.size();
    }

private:
    bool spilled() const { return !spill_.empty(); }
    iterator lowerBound(const Key& key) {
        return std::lower_bound(begin(), end(), key, [](const value_type& entry, const Key& wanted) {
            return entry.first < wanted;
        });
    }

    std::array<value_type, Room> room_{};
    uint8_t used_ = 0;
    /// Holds every entry once there are more than `Room`.
    std::vector<value_type> spill_;
};

/// The strength of the two attacks, in hundredths of a per cent.
struct DemageRateUnit {
    uint8_t type = 0;
    uint32_t generalRate = 0;
    uint32_t uniqueRate = 0;
    void fields(auto& io) { io(type, generalRate, uniqueRate); }
};

/// An awakening slot as it travels.
struct GerAwakeEntry {
    uint8_t slot = 0;
    uint32_t skillID = 0;
    /// 0 when no recast awaits a decision.
    uint32_t recastSkillID = 0;
    void fields(auto& io) { io(slot, skillID, wire::Unused{1}, recastSkillID, wire::Unused{1}); }
};

/// A common monster has three awakening slots and a mega one five.
using AwakeSlots = SmallMap<uint8_t, uint32_t, 5>;

struct GerData {
    /// On the wire: the numbers, and two empty lists.
    static constexpr size_t fewestBytes = 54;

    uint64_t gerID = 0;
    uint16_t typeID = 0;
    /// The rank.
    uint16_t quallity = 0;
    uint16_t level = 0;
    uint32_t attack = 0;
    uint64_t hpMax = 0;
    uint64_t fightPower = 0;
    uint64_t exp = 0;
    uint64_t proMean = 0;
    /// The awakening skill of each slot, and the recast that the player may still take instead.
    AwakeSlots awakeMap;
    AwakeSlots resetAwakeMap;
    SmallMap<uint8_t, DemageRateUnit, 2> demageRateMap;

    // The rest is the client's own and never travels.

    bool isNew = false;
    bool readyForSold = false;
    bool isHomelandGer = false;
    /// 1 to 6 in the line-up, else 0.
    uint8_t pos = 0;
    /// The details as last fetched; emptied when the monster changes.
    std::vector<Zan_DestinyAttribute> attributeList;

    int form() const { return NSGameHelper::getShapeTypeByRank(quallity); }
    /// Null when the monster manager has no such template.
    const GerTemplete* getTemplete() const;
    /// 0 without a template.
    int getTemplateStar() const;

    /// Sets attack and HP to those of its kind at this level and rank, without equipment.
    void deriveStats(const GerTemplete& kind);

    std::vector<GerAwakeEntry> awakeEntries() const;
    std::vector<DemageRateUnit> demageRates() const;
    /// Slots and types that are not listed stay as they are.
    void apply(const GerAwakeEntry& entry);
    void apply(const DemageRateUnit& rate);
    void apply(const std::vector<GerAwakeEntry>& entries);
    void apply(const std::vector<DemageRateUnit>& rates);

    void fields(auto& io) {
        io(gerID, typeID, quallity, level, attack, hpMax, fightPower, exp, proMean);
        if constexpr (std::remove_reference_t<decltype(io)>::reading) {
            // Each entry goes straight into its map as it arrives whole.
            io(wire::each<GerAwakeEntry>([this](const GerAwakeEntry& entry) { apply(entry); }),
               wire::each<DemageRateUnit>([this](const DemageRateUnit& rate) { apply(rate); }));
        } else {
            io(awakeEntries(), demageRates());
        }
    }
};
