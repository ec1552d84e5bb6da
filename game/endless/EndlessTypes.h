#pragma once
// Registers the component types of game/endless (and of the libraries it builds on).
void RegisterEndlessTypes();
