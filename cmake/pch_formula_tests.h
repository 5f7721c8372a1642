// Precompiled for the formulas' test program: GoogleTest and the standard headers.
#ifdef __cplusplus
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#endif
