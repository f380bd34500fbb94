// Seen only by the widget-free libraries (src/files and the engine/ folders): every Qt Widgets
// header includes this one first, so a Widgets header there stops the build here.
#error                                                                                             \
    "A widget-free library includes a Qt Widgets header: its rules use Qt Core only (see docs/architecture.md)"
