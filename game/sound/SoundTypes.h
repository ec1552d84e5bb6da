#pragma once
// Registers the component types and static classes of game/sound (and of the libraries it builds on).
void RegisterSoundTypes();
