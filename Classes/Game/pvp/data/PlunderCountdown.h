// The count to the end of the daily plunder hours, or to their start.
#pragma once

#include <ctime>
#include <string>

struct PlunderCountdown {
    bool inside = false;
    int secondsLeft = 0;

    /// An end before the start lies past midnight.
    static PlunderCountdown at(const std::tm& time, int startHour, int endHour);
    /// By the server's clock in the device's zone, and the hours that the server announced.
    static PlunderCountdown now();

    const std::string& description() const;
    std::string timeText() const;
};
