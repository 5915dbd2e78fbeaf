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
    // An output's hold takes one descriptor, or two where it holds its file and the hidden hold
    // file beside the name: the count is of descriptors.
    if (outputs_held > 0)
        text += ", and the output files this run holds keep " + std::to_string(outputs_held) + " of them open";
    return text;
}
