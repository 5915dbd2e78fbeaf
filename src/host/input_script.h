// Scripted input: timed button presses read from a text file and ORed into each frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "machine/input_state.h"

// Which byte of InputState a button sets.
enum ButtonKind : uint32_t {
    BUTTON_P1 = 1,
    BUTTON_P2 = 2,
    BUTTON_START1 = 3,
    BUTTON_START2 = 4,
    BUTTON_SELECT1 = 5,
    BUTTON_COIN1 = 6,
    BUTTON_COIN2 = 7,
    BUTTON_SERVICE = 8,
    BUTTON_TEST = 9,
};

struct ButtonDef {
    const char* name;
    uint32_t kind;  // ButtonKind
    uint32_t bit;   // for BUTTON_P1 and BUTTON_P2
};

extern const ButtonDef button_table[23];

struct ScriptItem {
    int64_t first_frame;
    int64_t last_frame;  // inclusive
    InputState buttons;
};

struct InputScript {
    ScriptItem* items;
    int32_t count;
};

// The table row named exactly name (of length bytes), or null.
const ButtonDef* find_button(const char* name);
const ButtonDef* find_button(const char* name, size_t length);
void press_button(const ButtonDef& button, InputState* state);

// Where the word of an item lies in its line.
struct ScriptWord {
    size_t start;
    size_t length;
};

// Parses one line of length bytes (without its line feed; a NUL byte is a character of it): true
// with the range and the word when it is an item, false for a line to ignore. The word is taken
// whole, however long: cutting it could turn the tail of an unknown name into a valid one.
// past_largest is where the first number of the range past INT64_MAX is written (the range holds
// it saturated), negative where its first negative number is; each has length 0 when there is none.
bool parse_script_line(const char* line, size_t length, int64_t* first, int64_t* last, ScriptWord* word,
                       ScriptWord* past_largest, ScriptWord* negative);

// The longest script read: far above any real script (a line for every frame of an hour's run
// is about 4 MB), and a bound on what an endless file (a device, a FIFO) can make us hold.
constexpr size_t INPUT_SCRIPT_MAX_BYTES = size_t{64} << 20;

// Reads the file; a UTF-8 byte-order mark at its start is skipped. Returns 0, or 1 after
// printing why (the file cannot be opened or read, is longer than INPUT_SCRIPT_MAX_BYTES, has
// nothing to read at once once a stop signal has come (host/stop_signal.h: a FIFO, a pipe or a
// terminal, which the run would otherwise wait for, for ever where no one writes it), or a
// line names an unknown button or has a frame past the largest; a name is shown escaped, at most
// its first 64 bytes). A line with a negative frame, a range that ends before it starts or a word
// that ends in '+' is read as written, after a warning naming it: its frames before 0 never come.
int read_input_script(const char* path, InputScript* script);
// ORs every item whose range holds frame into state.
void apply_input_script(const InputScript& script, int64_t frame, InputState* state);
void free_input_script(InputScript* script);
