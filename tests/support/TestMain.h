#pragma once

// A window test program's main(): a widget application with the program's fonts, running the
// registered classes (support/engine/TestRegistry.h).
#include "support/engine/TestRegistry.h"
