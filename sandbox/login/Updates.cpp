// The update-check service, and a resource server that is one file ahead of the sample package.
#include "Common/Deployment.h"
#include "Common/text/Format.h"
#include "Common/text/Md5.h"
#include "sandbox/Server.h"

namespace sandbox {
namespace {

constexpr std::string_view resourceVersion = "1001";
constexpr std::string_view changedName = "Res/season.txt";

/// Large enough to show in the megabytes of the update screen.
const std::string& changedFile() {
    static const std::string bytes(300'000, '~');
    return bytes;
}

HttpAnswer versionFile(std::string_view entries) {
    return {.body = format(R"(<Signature Version="%s">%s</Signature>)", resourceVersion, entries),
            .contentType = "text/xml"};
}

void serveResources(Server& server, const std::string& folder) {
    server.route(folder + "MiniVer.xml", [](const HttpCall&) { return versionFile(""); });
    server.route(folder + "NewVer.xml", [](const HttpCall&) {
        return versionFile(format(R"(<File Name="%s" Size="%d" Version="1" CheckSum="%s"/>)", changedName,
                                  changedFile().size(), GetMD5Code(changedFile())));
    });
    server.route(folder + std::string(changedName), [](const HttpCall&) {
        return HttpAnswer{.body = changedFile(), .contentType = "text/plain"};
    });
}

}  // namespace

void serveUpdates(Server& server) {
    server.route("/update_info", [](const HttpCall&) { return HttpAnswer{R"({"type":"0"})"}; });
    for (const ChannelSet& set : deployment().channelSets)
        serveResources(server, "/" + set.downloadFolder + "/");
}

}  // namespace sandbox
