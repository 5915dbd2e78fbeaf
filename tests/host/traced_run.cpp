/*
 * Forks the program as a traced child and steps it from one system call stop to the next until it
 * ends or reaches the chosen call. The child redirects its own streams, folder and environment,
 * then asks to be traced just before its exec, so that none of this set-up is counted. The parent
 * looks at each call's entry, reads the path of an openat out of the child's memory to find the
 * trigger, and counts entries from there.
 */
#include "traced_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// The text at address in the stopped process pid, up to its NUL (at most 4096 bytes).
std::string text_in(pid_t pid, unsigned long address) {
    std::string text;
    while (text.size() < 4096) {
        // A peek returns the word itself, so -1 may be plain data; only errno, cleared beforehand,
        // tells a failure. On one, the text read so far is returned.
        errno = 0;
        long word = ptrace(PTRACE_PEEKDATA, pid, reinterpret_cast<void*>(address + text.size()), nullptr);
        if (errno != 0) break;
        char bytes[sizeof word];
        std::memcpy(bytes, &word, sizeof word);
        for (char c : bytes) {
            if (c == '\0') return text;
            text += c;
        }
    }
    return text;
}

// The access mode and O_CREAT must both match; other flags are ignored. Only the last part of the
// path counts: "out/a.wav" matches the prefix "a.".
bool is_trigger(pid_t pid, const __ptrace_syscall_info& info, const CallTrigger& trigger) {
    if (info.entry.nr != SYS_openat) return false;
    int flags = static_cast<int>(info.entry.args[2]);
    if ((flags & O_ACCMODE) != trigger.access || ((flags & O_CREAT) != 0) != trigger.creates) return false;
    std::string path = text_in(pid, info.entry.args[1]);
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.rfind(trigger.name_prefix, 0) == 0;
}

[[noreturn]] void exec_traced(const std::string& program, const std::vector<std::string>& args,
                              const std::string& cwd, const std::vector<std::string>& env,
                              const std::string& err_path) {
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = open("/dev/null", O_RDWR);
    if (err < 0 || null < 0 || dup2(null, 0) < 0 || dup2(null, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    // The sanitizer's leak check cannot run under a tracer: a traced run does without it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Set before the entries of env, so an ASAN_OPTIONS among those replaces it.
    std::string options = asan && *asan ? std::string(asan) + ":detect_leaks=0" : "detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    for (const std::string& entry : env) {
        size_t eq = entry.find('=');
        if (eq == std::string::npos)
            unsetenv(entry.c_str());
        else
            setenv(entry.substr(0, eq).c_str(), entry.c_str() + eq + 1, 1);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Makes the exec below stop with a trap, which the parent waits for first.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    execv(program.c_str(), argv.data());
    _exit(127);
}

}  // namespace

TracedRun run_killed_at_call(const std::string& program, const std::vector<std::string>& args,
                             const std::string& cwd, const std::vector<std::string>& env,
                             const std::string& err_path, const CallTrigger& trigger, int kill_at) {
    TracedRun run;
    pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) exec_traced(program, args, cwd, env, err_path);
    int status;
    // The first stop is the trap at the exec.
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return run;
    // TRACESYSGOOD marks call stops with bit 0x80, telling them from a real SIGTRAP; EXITKILL ends
    // the child if the test dies.
    run.traced = ptrace(PTRACE_SETOPTIONS, pid, nullptr,
                        reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)) == 0;
    int signal_to_pass = 0;
    while (run.traced) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(long(signal_to_pass))) != 0) break;
        signal_to_pass = 0;
        if (waitpid(pid, &status, 0) != pid) break;
        if (WIFEXITED(status)) {
            run.status = WEXITSTATUS(status);
            return run;
        }
        if (WIFSIGNALED(status)) {
            run.status = 128 + WTERMSIG(status);
            return run;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {  // a signal for the program: passed on
            signal_to_pass = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info;
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info) <= 0) break;
        // Each call stops at its entry and at its exit; only entries count.
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
        if (!run.triggered && !is_trigger(pid, info, trigger)) continue;
        run.triggered = true;
        // With kill_at 3, the trigger's call and the next one are done, and the third is never
        // carried out. The count is at least 1 here, so 0 never matches.
        if (++run.calls == kill_at) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.killed = true;
            return run;
        }
    }
    // Reached only when tracing failed: the child is killed and reaped, and traced is cleared.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    run.traced = false;
    return run;
}
