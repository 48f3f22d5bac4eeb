import Kit

// Narrow, as the overview map sets a marker beside its point by its own width.
Art { width: 16; height: 28; source: "marker" }
