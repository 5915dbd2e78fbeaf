#include <cstdio>

int main() {
    std::fprintf(stderr, "marrowgate: not yet runnable\n");
    return 1;
}
