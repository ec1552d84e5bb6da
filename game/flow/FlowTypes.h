#pragma once
// Registers the component types and static classes of game/flow (and of the libraries it builds on).
void RegisterFlowTypes();
