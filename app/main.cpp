#include "app/shell/Launch.h"

int main(int argc, char** argv) { return ohm::launch(argc, argv); }
