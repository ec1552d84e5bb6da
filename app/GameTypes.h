#pragma once
// Registers every component type and static class of the game and of the engine libraries it uses. The
// game's executable calls it first thing; tests of the whole game call it from their main().
void RegisterGameTypes();
