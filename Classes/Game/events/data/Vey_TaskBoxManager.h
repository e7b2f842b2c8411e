// "xml/task_box.xml": the pictures of the four activity-point boxes in each of their states.
#pragma once

#include <string>
#include <vector>

#include "Common/Singleton.h"

enum class TaskBoxStatus { close = 1, open, empty };

struct Vey_TaskBoxStatusConfig {
    /// The box's number, from 1.
    int type = 0;
    TaskBoxStatus status{};
    std::string statusPic;
};

class Vey_TaskBoxManager : public Singleton<Vey_TaskBoxManager> {
public:
    Vey_TaskBoxManager();

    /// The sheet that holds the pictures.
    const std::string& getResourcePath() const { return resourcePath_; }
    /// Empty when the table has none.
    std::string getBoxStatusPic(int type, TaskBoxStatus status) const;

private:
    std::string resourcePath_;
    std::vector<Vey_TaskBoxStatusConfig> pictures_;
};
