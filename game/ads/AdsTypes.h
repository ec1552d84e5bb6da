#pragma once
// Registers the component types and static classes of game/ads (and of the libraries it builds on).
void RegisterAdsTypes();
