/*
 * Reads the help text from its XML table anew at each call, keeping no copy, and builds a pop-up
 * whose bound button closes it with a reset.
 */
#include "Game/union/view/war/Zan_LayerUnionWarHelp.h"

#include "Common/xml/Table.h"

std::string Zan_LayerUnionWarHelp::loadDetail() {
    const Zan_XmlNode root = readTable("xml/family_fight_help_content.xml");
    const Zan_XmlNode* detail = root.findChild("des");
    return detail ? detail->text : "";
}

Zan_LayerUnionWarDetail::Zan_LayerUnionWarDetail() {
    loadLayout("ccbfiles/gui_main_warfareinfo.ccbi");
}

void Zan_LayerUnionWarDetail::bind(LayoutBinder& layout) {
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}
