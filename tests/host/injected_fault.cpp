#include "injected_fault.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// The environment entries go to the program alone (strace's -E), not to strace: a shim preloaded
// into the run is not loaded into the tracer.
std::vector<std::string> strace_words(const std::string& log, const std::string& expression,
                                      const std::string& program, const std::vector<std::string>& args,
                                      const std::vector<std::string>& env) {
    std::vector<std::string> words = {"-f", "-qq", "-y", "-o", log, "-e", expression};
    // The sanitizer's leak check cannot run under a tracer: a traced run does without it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string asan_options = std::string("ASAN_OPTIONS=") + (asan && *asan ? asan + std::string(":") : "");
    for (const std::string& entry : env) {
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0) {
            asan_options = entry + ":";
            continue;
        }
        words.push_back("-E");
        words.push_back(entry);
    }
    words.push_back("-E");
    words.push_back(asan_options + "detect_leaks=0");
    words.push_back("--");
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

}  // namespace

std::string strace_program() {
    static const std::string found = [] {
        for (const char* path : {"/usr/bin/strace", "/bin/strace", "/usr/local/bin/strace"}) {
            if (access(path, X_OK) != 0) continue;
            // A system that refuses ptrace (a container's seccomp, yama) cannot run it.
            RunResult probe = run_program(path, {"-qq", "-o", "/dev/null", "-e", "trace=none", "--", "/bin/true"});
            return probe.status == 0 ? std::string(path) : std::string();
        }
        return std::string();
    }();
    return found;
}

std::vector<TracedCall> calls_of_run(const std::string& syscalls, const std::string& program,
                                     const std::vector<std::string>& args, const std::string& cwd,
                                     const std::vector<std::string>& env, RunResult* run) {
    ScratchDir scratch;
    std::string log = scratch.file("calls");
    RunResult ended = run_program(strace_program(), strace_words(log, "trace=" + syscalls, program, args, env), cwd);
    if (run) *run = ended;
    std::vector<TracedCall> calls;
    std::map<std::string, int> seen;
    std::istringstream lines(text_of(log));
    for (std::string line; std::getline(lines, line);) {
        // "PID name(args) = result" (or the first half of a call another process's cut in two);
        // neither "<... name resumed>" nor a signal's "--- SIG..." is a call of its own.
        size_t at = line.find_first_not_of("0123456789");
        at = at == std::string::npos ? line.size() : line.find_first_not_of(' ', at);
        size_t paren = line.find('(', at == std::string::npos ? line.size() : at);
        if (at == std::string::npos || paren == std::string::npos) continue;
        std::string name = line.substr(at, paren - at);
        if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
            continue;
        calls.push_back({name, ++seen[name], line});
    }
    return calls;
}

RunResult run_with_fault(const std::string& inject, const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const std::vector<std::string>& env) {
    return run_program(strace_program(), strace_words("/dev/null", "inject=" + inject, program, args, env), cwd);
}

std::string fault_at(const TracedCall& call, const std::string& errno_name) {
    return call.name + ":error=" + errno_name + ":when=" + std::to_string(call.nth);
}
