// Linked with every object of the core and the machine and nothing of the host (see
// src/CMakeLists.txt): that it links at all is the check.
int main() { return 0; }
