#pragma once
// Registers the component types and static classes of game/online (and of the libraries it builds on).
void RegisterOnlineTypes();
