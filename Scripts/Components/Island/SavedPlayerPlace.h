#pragma once

class IslandProgression;

// A saved character far off every island still in the level, or sunk below its ground, could
// never walk back: once the level has loaded it starts over on the island in play (finished
// islands leave the level, so the level's first start point may be gone). Changes the progress
// record and the character's place, with one line.
void RepairSavedPlayerPlace(IslandProgression& chain);

// Puts the saved place at the start of the island in play, where the character stands once the
// level has loaded again; false when the level has no island or there is no progress record.
bool SaveIslandStartAsPlayerPlace(IslandProgression& chain);
