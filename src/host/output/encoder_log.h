// The video encoder's standard error, copied to the run's own a line at a time with the escaping
// of the run's lines (core/shown_text.h): the encoder prints the file's name as it is, and a name
// with a control sequence or a line feed in it must neither act on the terminal nor start a line
// that looks like one of the run's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Cuts the encoder's output into lines. A line feed inside one of names (the names the encoder
// may print: the --record path, the file it writes) belongs to the name and ends no line; the
// name may be printed with its control characters (but the backspace to the carriage return) as
// "?", as the encoder does.
struct LineSplitter {
    std::vector<std::string> names;
    std::string pending;  // bytes of a line not yet complete
};

// Adds bytes and returns the lines they complete, without their line feeds. A line that grows
// past LOG_LINE_LIMIT bytes is returned in pieces of that size.
std::vector<std::string> take_lines(LineSplitter* splitter, const char* bytes, size_t count);
// What is left at the end of the output (a last line without its line feed, a name cut short),
// as lines; the splitter is empty afterwards.
std::vector<std::string> take_rest(LineSplitter* splitter);
constexpr size_t LOG_LINE_LIMIT = 65536;

struct EncoderLog;

// A text of the encoder's lines shown as another: the encoder names the file it writes by the
// descriptor it was handed, which the user knows by the output's name.
struct ShownAs {
    std::string text;  // "" for none
    std::string as;
};

// Starts copying what arrives on read_fd (the read end of the encoder's standard error, which
// this takes) to standard error, each line escaped, whole and ended by a line feed, in a thread
// of its own so that an encoder printing much never waits for the run. names as in LineSplitter;
// each output.text in a line is shown as output.as. Null when no thread can be started (read_fd
// is then the caller's still).
EncoderLog* start_encoder_log(int read_fd, std::vector<std::string> names, ShownAs output = {});
// Once the encoder has exited (or been given up on): copies what it wrote and is still in the
// pipe, its last line too, then ends the copying, closes read_fd and frees log. Null passes.
void finish_encoder_log(EncoderLog* log);
