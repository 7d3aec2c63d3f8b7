#pragma once

#include "tapplication.h"

#include <QTest>

// QTEST_MAIN with the programs' own application object: exceptions that leave an event
// handler reach the error box, and SIGTERM/SIGINT close the windows, as in the programs.
// Tests that start a program the way main() does use it.
#define ORVANE_TEST_MAIN(TestObject) QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(TApplication))
