/*
 * Holds the registration data of the two Weibo services and hands it out across threads.
 * loadWeiboApps parses the table before it takes the lock, so readers wait only while the two
 * entries are replaced, and findWeiboApp returns a copy made under the same lock.
 */
#include "SinaWeibo/WeiboApps.h"

#include <mutex>

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

namespace {

constexpr int thisPlatform = 0;

std::mutex appsMutex;
WeiboApp sinaApp;
WeiboApp tencentApp;

// A missing platform or service node gives an app with its default fields, not an error.
WeiboApp readApp(const Zan_XmlNode* platform, std::string_view service) {
    WeiboApp app;
    if (const Zan_XmlNode* node = platform ? platform->findChild(service) : nullptr) {
        node->read("appkey", app.key).read("secret", app.secret).read("url", app.url).read("name", app.name);
    }
    return app;
}

}  // namespace

void loadWeiboApps() {
    const Zan_XmlNode config = readTable("xml/weiboconfig.xml");
    const Zan_XmlNode* platform = findWeiboPlatform(config, "platform");
    const std::lock_guard lock(appsMutex);
    sinaApp = readApp(platform, "sina");
    tencentApp = readApp(platform, "tc");
}

WeiboApp findWeiboApp(WeiboService service) {
    const std::lock_guard lock(appsMutex);
    return service == WeiboService::sina ? sinaApp : tencentApp;
}

const Zan_XmlNode* findWeiboPlatform(const Zan_XmlNode& root, std::string_view name) {
    return findIf(root.children, [name](const Zan_XmlNode& child) {
        // The test for no attributes must precede front(), which is undefined on an empty list.
        return child.name == name && !child.attributes.empty() &&
               parseInteger(child.attributes.front().value) == thisPlatform;
    });
}
