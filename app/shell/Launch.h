#pragma once

namespace ohm {
// Parses the command line, opens the data directory and shows the first window.
int launch(int argc, char** argv);
}
