// A file of the machine as it must not be: it declares a function of the host itself and calls
// it. The layer check, linked without the host, must fail on it.
bool stop_requested();

bool machine_asks_the_host() { return stop_requested(); }
