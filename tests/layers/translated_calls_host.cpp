// A hand-written routine as it must not be: it declares a function of the host itself and calls
// it. The translated code's link check, linked without the host, must fail on it.
void set_mute();

void routine_mutes_the_host() { set_mute(); }
