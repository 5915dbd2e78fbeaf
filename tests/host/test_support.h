// Helpers of the host tests: scratch directories, child runs and screenshot decoding.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A fresh directory under the system's temporary folder, removed with its files at the end.
struct ScratchDir {
    std::string path;
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
};

void write_file(const std::string& path, const std::vector<uint8_t>& data);
void write_text(const std::string& path, const std::string& text);
std::vector<uint8_t> read_file(const std::string& path);
long file_size(const std::string& path);
// The file's bytes as text.
std::string text_of(const std::string& path);
// The names of what a folder holds, sorted.
std::vector<std::string> names_in(const std::string& folder);
// Waits, for at most timeout_ms, until the file at path holds at least bytes. Whether it did.
bool wait_for_size(const std::string& path, long bytes, int timeout_ms = 30000);
// Waits, for at most timeout_ms, until the file at path contains what. Whether it did.
bool wait_for_text(const std::string& path, const std::string& what, int timeout_ms);
// Waits, for at most timeout_ms, until done() is true. Whether it was.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 30000);
// The bytes the process has passed to write calls so far (its /proc/PID/io wchar: frames into the
// encoder's pipe, sound into its WAV file, lines), or -1 where it cannot be read.
long bytes_written_by(pid_t pid);
// Whether the process (a child of this one) has ended, without taking its status (wait_program
// takes it).
bool child_has_ended(pid_t pid);
// Waits, for at most timeout_ms, until the process (a child of this one) has written at least
// bytes, or has ended. Whether it wrote them.
bool wait_for_written(pid_t pid, long bytes, int timeout_ms = 30000);

// The sound bytes a WAV file's header counts (its bytes 40 to 43), or -1 where it has no header.
long wav_data_length(const std::vector<uint8_t>& wav);
// Whether a WAV file holds sound and its header counts all of it (a run wrote it whole).
bool is_whole_wav(const std::vector<uint8_t>& wav);
bool is_whole_wav(const std::string& path);
// Whether path holds a whole picture of the machine's screen (a 320x224 PNG).
bool is_picture(const std::string& path);
// What follows prefix up to the end of its line in text; empty where prefix is not there.
std::string rest_of_line(const std::string& text, const std::string& prefix);
// What the symbolic link at path leads to; empty where it is none.
std::string link_of(const std::string& path);
// Removes what folder holds, its folders with their files.
void empty_folder(const std::string& folder);

struct RunResult {
    int status;  // exit status, or 128 + signal
    std::string err;
};

// Runs program with args (no shell), in cwd when given, with extra "NAME=value" environment
// entries (a "NAME" alone removes the variable); standard error is captured, standard output
// discarded.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& cwd = "", const std::vector<std::string>& env = {});

// run_program with the size of every file the program and its children write limited to
// max_file_bytes (RLIMIT_FSIZE), as on a disk that fills.
RunResult run_program_with_file_limit(long max_file_bytes, const std::string& program,
                                      const std::vector<std::string>& args,
                                      const std::string& cwd = "",
                                      const std::vector<std::string>& env = {});

// Starts program with args as run_program does, its standard error going to err_path, and with
// own_group as the leader of a new process group (as a shell starts a foreground job). The
// process id, or -1.
pid_t start_program(const std::string& program, const std::vector<std::string>& args,
                    const std::string& err_path, const std::string& cwd = "",
                    const std::vector<std::string>& env = {}, bool own_group = false);
// Starts program as start_program does, with its standard output and error both going into a
// pipe whose read end is *reader: the caller closes it to be the reader that goes away. The
// process id, or -1.
pid_t start_program_into_pipe(const std::string& program, const std::vector<std::string>& args,
                              int* reader, const std::string& cwd = "",
                              const std::vector<std::string>& env = {});
// Waits for a started program, for at most timeout_ms (negative: for ever), after which it is
// killed (status 128 + SIGKILL); the result carries what it wrote to err_path.
RunResult wait_program(pid_t pid, const std::string& err_path, int timeout_ms);

// Waits (at most 30 s) for the processes that have a file in folder open to end: the encoder a
// killed run left, finishing its file. One still there then is killed, so that nothing outlives
// the test. Whether they ended.
bool wait_for_encoder_in(const std::string& folder);

// Inflates a PNG written by the program into $FFRRGGBB pixels. False when it is not an 8-bit
// RGB PNG of a well-formed zlib stream.
bool decode_png(const std::vector<uint8_t>& file, int* width, int* height,
                std::vector<uint32_t>* pixels);

// The byte shown by value cell (column) of text row 2, read from the bar tile's top row.
int read_value_cell(const std::vector<uint32_t>& pixels, int column, uint32_t text_argb);

// Whether the shell finds a program of that name on the search path.
bool have_program(const char* name);

// The frames ffprobe reads in the video at path, or -1 when it does not play (ffprobe fails).
long frames_in(const std::string& path);

// An encoder in place of ffmpeg, first on the search path: a shell script in dir's "bin" folder
// that runs the shell text body with $out set to the file its last argument names (less its
// "file:"). Returns the PATH entry for the run.
std::string stub_encoder(const ScratchDir& dir, const std::string& body);
// A stub encoder that runs first (nothing by default; a byte written into its file makes the
// recording one that holds bytes before the gate), touches $READY where it is set, waits until the
// file $GATE is there where GATE is set, then runs then (by default it copies what it gets into
// its file). The run starts
// it once its holds are taken and the recording's file is made, but before it opens the WAV file:
// a test that changes the WAV file waits for that file, not for $READY. Held at the gate, the
// encoder takes no frame, and the run stops at the write of its first frames.
std::string gated_stub_encoder(const ScratchDir& dir, const std::string& then = "cat > \"$out\"",
                               const std::string& first = "");

// The environment words that load shim into a run (LD_PRELOAD), the sanitizer's runtime, where
// the tests are built with it, let come after it.
std::vector<std::string> preload_environment(const char* shim);

// A run held at its encoder's gate ($GATE, gated_stub_encoder), let go and ended when the test
// ends, also when a check fails. A guard that undoes more calls end_run() first, so that no run
// is still going while the rest is undone.
struct GatedRun {
    std::string gate;
    pid_t running = -1;
    void end_run();  // opens the gate, and kills and reaps a run still going
    ~GatedRun() { end_run(); }
};

// The synthetic ROM set written into dir.
bool make_rom_set(const std::string& dir, bool full_size = false, bool tone = true);
