# Qt part of the layer (filled in by the window layer work).
