// What differs between one installation of the game and another: where its services are, and the values
// that it shares with them. The build sets the defaults (cmake/Settings.cmake); a host may change them
// before the game starts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The services of one set of distribution channels.
struct ChannelSet {
    std::string loginHost;
    std::string downloadHost;
    /// Without slashes around it.
    std::string downloadFolder;
    /// Answers both the version check and the notices.
    std::string checkHost;
    /// The services are reached by TLS unless their host is this machine or this says otherwise.
    bool plainHttp = false;
};

struct Deployment {
    /// The build's settings.
    Deployment();

    /// Has every service of every channel set answered by one machine.
    void useHost(std::string_view host);

    /// For the server types 1, 2 and 3.
    std::array<ChannelSet, 3> channelSets;
    uint16_t loginPort = 12380;
    uint16_t downloadPort = 80;
    uint16_t checkPort = 11010;

    /// Follows the password in its digest.
    std::string passwordSalt;
    /// Ends the text whose digest is the login key.
    std::string loginKeySalt;
    /// Of scrambled ".xb" files.
    uint8_t tableMask;
};

Deployment& deployment();
