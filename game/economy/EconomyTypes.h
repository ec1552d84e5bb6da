#pragma once
// Registers the component types and static classes of game/economy (and of the libraries it builds on).
void RegisterEconomyTypes();
