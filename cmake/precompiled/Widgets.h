// The headers most sources of the window libraries include, compiled once per build for all of
// them (see cmake/KorvelLibraries.cmake).
#include "Core.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
