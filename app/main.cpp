// The game executable: parses the command line and starts the loop.
#include "engine/core/Log.h"

int main() {
    engine::log::Info("quil-vantor starting");
    return 0;
}
