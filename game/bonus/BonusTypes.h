#pragma once
// Registers the component types of game/bonus (and of the libraries it builds on).
void RegisterBonusTypes();
