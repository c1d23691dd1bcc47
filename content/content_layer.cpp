// Anchors the content library so it exists before every scene builder has code.
