#include "host/descriptor_limit.h"

#include <sys/resource.h>

void raise_descriptor_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);  // where refused, the limit stays as it was
}

std::string descriptors_used_up(size_t outputs_held) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    std::string text = "this process may have " + std::to_string(limit.rlim_cur) + " open at once, ulimit -n";
    if (outputs_held == 1) text += ", and the output file this run holds takes one";
    if (outputs_held > 1)
        text += ", and the " + std::to_string(outputs_held) + " output files this run holds take one each";
    return text;
}
