#pragma once

namespace ohm {
class FontSettingsWarmUp;
// Parses the command line, opens the data directory and shows the first
// window; `fonts` has been reading the font settings since the program began.
int launch(int argc, char** argv, FontSettingsWarmUp& fonts);
}
