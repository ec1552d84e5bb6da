#pragma once
// Registers the component types and static classes of game/screens (and of the libraries it builds on).
void RegisterScreensTypes();
