// The one place that knows the entrance of every feature.
#pragma once

#include <string_view>

class Vey_FunctionOperator;

/// Builds the entrances and hands them to the operator.
void insertEntrances(Vey_FunctionOperator& functions);

/// The class of a feature's entrance that the library does not have yet; empty for a built one, and for a
/// type that no feature has.
std::string_view unbuiltEntrance(int type);

/// Ends the singletons that serve the entrances and must not outlast them.
void destroyEntranceServices();
