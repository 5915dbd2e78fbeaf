// As translated_calls_host.cpp, through a weak declaration, which links without its definition.
void set_mute() __attribute__((weak));

void routine_mutes_the_host_if_linked() {
    if (set_mute) set_mute();
}
