// The one place that knows the entrance of every feature: defined in Game/Entrances.cpp, above every feature.
#pragma once

class Vey_FunctionOperator;

/// Builds the entrances and hands them to the operator.
void insertEntrances(Vey_FunctionOperator& functions);

/// Ends the singletons that serve the entrances and must not outlast them.
void destroyEntranceServices();
