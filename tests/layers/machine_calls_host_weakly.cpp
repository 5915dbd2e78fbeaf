// As machine_calls_host.cpp, through a weak declaration, which links without its definition.
bool stop_requested() __attribute__((weak));

bool machine_asks_the_host_if_linked() { return stop_requested && stop_requested(); }
