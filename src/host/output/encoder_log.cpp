#include "host/output/encoder_log.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "core/shown_text.h"

namespace {

enum class Feed { ends_line, in_name, maybe_in_name };

// Whether the encoder's text at printed shows name's bytes from `from` on, count of them. The
// encoder prints a control character other than backspace to carriage return as "?".
bool shows(const std::string& printed, size_t at, const std::string& name, size_t from, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        unsigned char out = static_cast<unsigned char>(printed[at + i]);
        unsigned char in = static_cast<unsigned char>(name[from + i]);
        bool replaced = out == '?' && in < 0x20 && (in < 0x08 || in > 0x0D);
        if (out != in && !replaced) return false;
    }
    return true;
}

// What the line feed at pending[at] is: inside a name printed whole, possibly inside one whose
// rest has not come yet, or the end of a line.
Feed judge_feed(const std::string& pending, size_t at, const std::vector<std::string>& names) {
    Feed verdict = Feed::ends_line;
    for (const std::string& name : names) {
        for (size_t k = name.find('\n'); k != std::string::npos && k <= at; k = name.find('\n', k + 1)) {
            size_t start = at - k;
            size_t available = pending.size() - start;
            if (available >= name.size()) {
                if (shows(pending, start, name, 0, name.size())) return Feed::in_name;
            } else if (shows(pending, start, name, 0, available)) {
                verdict = Feed::maybe_in_name;
            }
        }
    }
    return verdict;
}

// The lines pending holds; at_end, a name cut short ends nowhere and the last bytes are a line.
std::vector<std::string> split(LineSplitter* splitter, bool at_end) {
    std::string& pending = splitter->pending;
    std::vector<std::string> lines;
    size_t search = 0;
    for (;;) {
        size_t feed = pending.find('\n', search);
        if (feed == std::string::npos) break;
        Feed verdict = judge_feed(pending, feed, splitter->names);
        if (verdict == Feed::maybe_in_name && !at_end) break;  // wait for the rest of the name
        if (verdict == Feed::in_name) {
            search = feed + 1;
            continue;
        }
        lines.push_back(pending.substr(0, feed));
        pending.erase(0, feed + 1);
        search = 0;
    }
    while (pending.size() > LOG_LINE_LIMIT) {
        lines.push_back(pending.substr(0, LOG_LINE_LIMIT));
        pending.erase(0, LOG_LINE_LIMIT);
    }
    if (at_end && !pending.empty()) {
        lines.push_back(pending);
        pending.clear();
    }
    return lines;
}

}  // namespace

std::vector<std::string> take_lines(LineSplitter* splitter, const char* bytes, size_t count) {
    splitter->pending.append(bytes, count);
    return split(splitter, false);
}

std::vector<std::string> take_rest(LineSplitter* splitter) { return split(splitter, true); }

struct EncoderLog {
    int fd;
    LineSplitter splitter;
    ShownAs output;
    std::atomic<bool> ending{false};
    std::thread reader;
};

namespace {

// One write for the line, so that it is not mixed with a line of the run's printed meanwhile.
// A standard error that fails (its reader gone: SIGPIPE is ignored) loses the line, nothing more.
void write_line(std::string line, const ShownAs& output) {
    for (size_t at = output.text.empty() ? std::string::npos : line.find(output.text); at != std::string::npos;
         at = line.find(output.text, at + output.as.size()))
        line.replace(at, output.text.size(), output.as);
    std::string shown = shown_text(line.data(), line.size()) + "\n";
    const char* bytes = shown.data();
    size_t left = shown.size();
    while (left > 0) {
        ssize_t n = write(STDERR_FILENO, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        left -= static_cast<size_t>(n);
    }
}

// Until the encoder's end of the pipe is closed, or, once the log is ending, until the pipe holds
// nothing more: a process the encoder left behind may keep the pipe open for ever.
void copy_lines(EncoderLog* log) {
    char buffer[4096];
    for (;;) {
        bool ending = log->ending.load();
        pollfd input{log->fd, POLLIN, 0};
        int ready = poll(&input, 1, ending ? 0 : 100);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) {
            if (ending) break;
            continue;
        }
        ssize_t n = read(log->fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (const std::string& line : take_lines(&log->splitter, buffer, static_cast<size_t>(n)))
            write_line(line, log->output);
    }
    for (const std::string& line : take_rest(&log->splitter)) write_line(line, log->output);
}

}  // namespace

EncoderLog* start_encoder_log(int read_fd, std::vector<std::string> names, ShownAs output) {
    EncoderLog* log = new EncoderLog{read_fd, LineSplitter{std::move(names), {}}, std::move(output), {}, {}};
    // The stop signals are the main thread's: the reader takes none of them.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    try {
        log->reader = std::thread(copy_lines, log);
    } catch (...) {
        delete log;
        log = nullptr;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return log;
}

void finish_encoder_log(EncoderLog* log) {
    if (!log) return;
    log->ending.store(true);
    if (log->reader.joinable()) log->reader.join();
    close(log->fd);
    delete log;
}
