// Anchors the launcher library so it exists before the app has more than main.
