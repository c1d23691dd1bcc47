// Anchors the game library so it exists before every game folder has code.
