// Precompiled for every test program but the formulas': the libraries' Qt
// headers, GoogleTest and the test support nearly every case includes.
#include "cmake/pch_qt.h"
#ifdef __cplusplus
#include <gtest/gtest.h>
#include <QtTest/QTest>
#include "ScreenHarness.h"
#endif
