#pragma once
// Registers the component types and static classes of game/snake (and of the libraries it builds on).
void RegisterSnakeTypes();
