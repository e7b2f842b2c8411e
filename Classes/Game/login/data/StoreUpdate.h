// What the update-check service says about the installed app.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct StoreUpdate {
    enum class Need { none, required, optional };

    /// The stored setting that keeps the service from being asked twice in one run.
    static constexpr std::string_view checkedKey = "ischeckedupdate";

    /// Also none when the installed app is as new as the store's.
    Need need = Need::none;
    /// The store's page.
    std::string url;

    /// None when the reply is malformed.
    static std::optional<StoreUpdate> fromReply(std::string_view json, std::string_view clientVersion);
};

/// The store's version has no dots: "1.2.3" is older than "124". Only the digits that both have count.
bool isOlderThanStore(std::string_view clientVersion, std::string_view storeVersion);

/// An http or https address with a host: what the store's link may be, since the Java side opens it.
bool isWebLink(std::string_view url);
