// The one place that knows every manager, defined in Game/LoadingList.cpp: what a login clears away, and what
// it asks the server for.
#pragma once

/// Ends the managers of the previous login. The titles, the description tables and the server list stay.
void releaseManagers();

/// Sends every manager's first requests, and makes those that only wait for pushes.
void requestInitialData();

/// What is asked once the role's records have come.
void requestAfterRoleInfo();
