// Runs of the program with a fault injected into one system call (strace's -e inject), and the
// calls a run makes, to inject a fault into each in turn.
#pragma once

#include <string>
#include <vector>

#include "test_support.h"

// The strace program, or empty where it is missing or cannot trace here (ptrace refused): the
// tests that need it skip then, saying so.
std::string strace_program();

// One call a traced run made: the system call's name and which of its calls it was (1: the first).
struct TracedCall {
    std::string name;
    int nth;
    std::string line;  // as strace wrote it, with the paths of its descriptors
};

// The calls of the given system calls (strace's -e trace= list) that a run of program with args
// makes, its children's too, in order; env's "NAME=value" entries are the program's alone, not
// the tracer's. *run: how the run ended.
std::vector<TracedCall> calls_of_run(const std::string& syscalls, const std::string& program,
                                     const std::vector<std::string>& args, const std::string& cwd,
                                     const std::vector<std::string>& env = {}, RunResult* run = nullptr);

// Runs program with args (and env, as calls_of_run) as run_program does, under strace with one
// fault injected into it and its children: inject as strace's -e inject= takes it
// ("fsync:error=EIO:when=2", "unlinkat:signal=KILL:when=1").
RunResult run_with_fault(const std::string& inject, const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const std::vector<std::string>& env = {});

// The fault that fails call with errno_name ("EIO").
std::string fault_at(const TracedCall& call, const std::string& errno_name);
