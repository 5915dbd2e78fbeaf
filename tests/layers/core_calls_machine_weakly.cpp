// A file of the core as it must not be: it declares a function of the machine's schedule weak and
// calls it when it is there. A weak reference links without its definition, so the link alone
// would let it through; the core's link check must fail on it.
void machine_reset() __attribute__((weak));

void core_resets_the_machine_if_linked() {
    if (machine_reset) machine_reset();
}
