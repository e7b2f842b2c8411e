// The titles and contents of the system's mails, from "xml/email_system.xml".
#pragma once

#include "Common/Lookup.h"
#include "Common/Singleton.h"
#include "Common/xml/Table.h"

/// Both texts are markup written with braces, with markers for the mail's parameters.
struct Vey_SystemMailData {
    int mailTemplateID = 0;
    std::string title;
    std::string content;

    void init(const Zan_XmlNode& node) {
        node.read("tid", mailTemplateID).read("title", title).read("content", content);
    }
};

class Vey_SystemDataManager : public Singleton<Vey_SystemDataManager> {
public:
    const Vey_SystemMailData* queryMailDataByMailTid(uint16_t templateID) const {
        return findBy(templates_, &Vey_SystemMailData::mailTemplateID, templateID);
    }

private:
    const std::vector<Vey_SystemMailData> templates_ =
        readRows<Vey_SystemMailData>("xml/email_system.xml", "email|content");
};
