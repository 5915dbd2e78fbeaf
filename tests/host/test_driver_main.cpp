// The driver with the game's layout and an empty entry table: the test runs' program.
#include "host/driver.h"
#include "host/game_layout.h"

int main(int argc, char** argv) { return driver_main(argc, argv, duskhold_layout, nullptr, 0); }
