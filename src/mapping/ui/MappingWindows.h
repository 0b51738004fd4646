#pragma once

// Plugs the drum-note mapping and the controller-map editor into the
// program at start-up: the note tables and drum-note map loaders, the
// controller inputs' drum path, the editor's factory and the quit save of
// the map string.
namespace MappingWindows {
void install();
}
