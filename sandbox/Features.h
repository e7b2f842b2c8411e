// The list of what the sandbox serves.
#pragma once

namespace sandbox {

class Server;

void serveAllFeatures(Server& server);

}  // namespace sandbox
