// Seen only by the widget-free libraries (src/files and the engine/ folders): every Qt Gui header
// includes this one first, so a Gui header there stops the build here.
#error                                                                                             \
    "A widget-free library includes a Qt Gui header: its rules use Qt Core only (see docs/architecture.md)"
