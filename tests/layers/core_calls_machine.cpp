// A file of the core as it must not be: it declares a function of the machine's schedule itself
// and calls it, which no include check can see. The core's link check must fail on it.
void machine_reset();

void core_resets_the_machine() { machine_reset(); }
