// The hand-written routines and the ROM check: each one that carries out what ROM words decode
// to declares those words, so that start-up can leave it out where the user's ROM differs; the
// others run the ROM's own words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/handwritten_sources.h"
#include "routine_index.h"

namespace {

// The game's routines as C++, the hand-written sources and the generated files (where the
// routines that run the ROM's own words may be written), as one text.
std::string routine_code() {
    std::string text;
    for (const char* folder : {MG_SOURCE_DIR "/src/translated", MG_GENERATED_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream contents;
            contents << in.rdbuf();
            text += contents.str();
        }
    }
    return text;
}

// The body of the routine's function: from its definition to the closing brace at the start of
// a line, or to the end of the line for a definition on one line.
std::string body_of(const std::string& code, const std::string& function) {
    size_t at = code.find("void " + function + "() {");
    if (at == std::string::npos) return "";
    size_t line_end = code.find('\n', at);
    if (code.compare(line_end - 1, 1, "}") == 0) return code.substr(at, line_end - at);
    return code.substr(at, code.find("\n}\n", at) - at);
}

TEST(HandwrittenRoutines, DeclareTheWordsTheyStandForOrRunTheRomsOwn) {
    std::map<NativeRoutine, const TranslatedRoutine*> by_function;
    for (size_t i = 0; i < translated_routine_count; ++i)
        by_function[translated_routines[i].routine] = &translated_routines[i];
    std::map<NativeRoutine, const HandwrittenSource*> declared;
    for (const HandwrittenSource& source : handwritten_sources()) {
        SCOPED_TRACE(source.name);
        EXPECT_TRUE(declared.emplace(source.routine, &source).second) << "declared twice";
        auto it = by_function.find(source.routine);
        ASSERT_NE(it, by_function.end()) << "not in the routine lists";
        EXPECT_EQ(std::string(it->second->name), source.name);
        EXPECT_TRUE(it->second->handwritten);
    }
    const std::string code = routine_code();
    size_t undeclared = 0;
    for (size_t i = 0; i < translated_routine_count; ++i) {
        const TranslatedRoutine& r = translated_routines[i];
        if (!r.handwritten || declared.count(r.routine)) continue;
        ++undeclared;
        const std::string body = body_of(code, std::string("tr_") + r.name);
        EXPECT_NE(body.find("run_rom_words"), std::string::npos)
            << r.name << " neither declares the words it stands for nor runs the ROM's own";
    }
    EXPECT_GT(declared.size(), 0u);
    EXPECT_GT(undeclared, 0u) << "the routines that run the ROM's own words were found";
}

}  // namespace
