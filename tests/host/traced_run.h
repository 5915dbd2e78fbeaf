// A run of the program stopped dead at one chosen system call, to see what a kill at that very
// moment leaves: the run is traced call by call (ptrace), and from the call that opens a chosen
// file on, it is killed with SIGKILL as it enters its Nth call, so that every call before that
// one is done and none after it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The openat that starts the count: of a file whose last name begins with name_prefix, opened
// for access (O_RDONLY, O_WRONLY, O_RDWR), with or without O_CREAT.
struct CallTrigger {
    std::string name_prefix;
    int access;
    bool creates;
};

struct TracedRun {
    bool traced = false;     // the program started under the trace
    bool triggered = false;  // the trigger's call came
    bool killed = false;     // killed at the start of call kill_at (else it ran to its end)
    int calls = 0;           // calls entered from the trigger's on (the trigger's is the first)
    int status = -1;         // the exit status where it ran to its end
};

// Runs program with args in cwd, with extra "NAME=value" environment entries, its standard error
// into err_path, and kills it as it enters call kill_at counted from the trigger's (1: the
// trigger's call itself; 0: never). Single-threaded programs only: a thread's calls are not seen.
TracedRun run_killed_at_call(const std::string& program, const std::vector<std::string>& args,
                             const std::string& cwd, const std::vector<std::string>& env,
                             const std::string& err_path, const CallTrigger& trigger, int kill_at);
