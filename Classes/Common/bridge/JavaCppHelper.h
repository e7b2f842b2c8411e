// Facts about the device, asked of the Java side.
#pragma once

#include "Common/bridge/JavaBridge.h"

struct JavaCppHelper {
    static bool isconnectWIFI() { return callJava<bool>(java::helper, "isconnectWIFI"); }
    static bool isconnect3G() { return callJava<bool>(java::helper, "isconnect3G"); }
    /// The device's memory in megabytes.
    static int getMem() { return callJava<int>(java::helper, "getRam"); }
    static std::string getMacAddress() { return callJava<std::string>(java::helper, "getMacAddress"); }
};
