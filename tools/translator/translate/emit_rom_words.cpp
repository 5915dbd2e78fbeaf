/*
 * Builds the text of a function that passes entry addresses to run_rom_words. The wrapped note,
 * the constant chosen by the area name and the braced entry list are joined into one returned
 * string.
 */
#include "emit_rom_words.h"

#include <cstdio>

#include "common/text_util.h"

namespace tools {

namespace {

// The note as comment lines of at most 100 columns, broken between words.
std::string comment_lines(const std::string& note) {
    std::string out, line = "//";
    for (const std::string& word : split_blanks(note)) {
        // The size test keeps a first word that is too long from leaving a bare "//" line before
        // it.
        if (line.size() > 2 && line.size() + 1 + word.size() > 100) {
            out += line + "\n";
            line = "//";
        }
        line += " " + word;
    }
    return out + line + "\n";
}

const char* area_constant(const std::string& area) {
    if (area == "data") return "PROGRAM_ROM_1_DATA_WORDS";
    if (area == "banked") return "BANKED_WINDOW_WORDS";
    return "PROGRAM_ROM_1_WORDS";
}

}  // namespace

std::string emit_rom_words_routine(const ListedRoutine& routine) {
    std::string entries;
    for (uint32_t e : routine.entries) {
        char literal[16];
        // Six digits are a minimum: 0x1234 becomes "0x001234u", and eight digits still fit the
        // buffer.
        std::snprintf(literal, sizeof literal, "0x%06Xu", e);
        entries += (entries.empty() ? "" : ", ") + std::string(literal);
    }
    return comment_lines(routine.rom_words_note) + "void " + routine_function_name(routine) + "() {\n" +
           "    run_rom_words(" + area_constant(routine.rom_words_area) + ", {" + entries + "});\n}\n";
}

}  // namespace tools
