// Which stones the stone war shows even to a player who holds none of their chips.
#pragma once

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct Vey_StoneShowTemplete {
    uint16_t itemID = 0;
    /// Anything but 0 always shows the stone; 1 also puts it at the front.
    uint16_t activata = 0;

    void init(const Zan_XmlNode& node) { node.read("id", itemID).read("Activata", activata); }
};

class Vey_StoneShowManager : public Singleton<Vey_StoneShowManager> {
public:
    Vey_StoneShowManager();

    const Vey_StoneShowTemplete* queryTempleteByID(uint16_t itemID) const;
    /// In the table's order.
    const std::vector<Vey_StoneShowTemplete>& getAllTempletes() const { return templates_; }
    /// Those at the front, in the table's order.
    const std::vector<Vey_StoneShowTemplete>& getDisplayArray() const { return display_; }

private:
    std::vector<Vey_StoneShowTemplete> templates_;
    std::vector<Vey_StoneShowTemplete> display_;
};
