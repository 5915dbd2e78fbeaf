// An output copied over an earlier file in place whose copy fails midway, while another hand has
// moved a file of its own onto the name of the copy of the earlier content: the earlier content is
// put back from the copy the run made, never from the file at that name, which stays as it is;
// where it cannot be put back, the line names a file that holds it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/output/leftovers.h"
#include "test_support.h"

namespace {

struct MovedCopyCase {
    const char* what;
    const char* option;
    const char* value;
    const char* name;
    const char* kind;     // in "the KIND was left in"
    const char* failing;  // MG_FAILING_WRITES: "1" fails the copy's first write alone; null: the put back's too
    bool named_only = false;  // a file system that makes no file without a name: the copy is made at a temporary's
};

TEST(EarlierCopyMoved, TheEarlierContentComesBackFromTheRunsOwnCopy) {
    ScratchDir roms;
    ASSERT_TRUE(make_rom_set(roms.path));
    const MovedCopyCase cases[] = {
        {"the sound, put back", "--wav", "t.wav", "t.wav", "sound", "1"},
        {"the sound, not put back", "--wav", "t.wav", "t.wav", "sound", nullptr},
        {"the sound, put back, where each file is made at a name", "--wav", "t.wav", "t.wav", "sound", "1", true},
        {"the sound, not put back, where each file is made at a name", "--wav", "t.wav", "t.wav", "sound", nullptr, true},
        {"the picture, put back", "--screenshot", "1:t.png", "t.png", "picture", "1"},
        {"the picture, not put back", "--screenshot", "1:t.png", "t.png", "picture", nullptr},
    };
    // Longer than the output, so that its first write is over the earlier bytes.
    std::vector<uint8_t> earlier(512 << 10);
    for (size_t i = 0; i < earlier.size(); ++i) earlier[i] = static_cast<uint8_t>(i * 7 % 251);
    const std::string theirs = "21 bytes of another's";
    const mode_t earlier_mode = 0640;
    for (const MovedCopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        std::string name = dir.file(c.name), other = dir.file("other-link"), intruder = dir.file("theirs");
        write_file(name, earlier);
        ASSERT_EQ(chmod(name.c_str(), earlier_mode), 0);
        ASSERT_EQ(link(name.c_str(), other.c_str()), 0);  // written in place, not renamed over
        write_text(intruder, theirs);
        std::vector<std::string> env = preload_environment(MG_FAILING_WRITES_SHIM);
        env.insert(env.end(), {"MG_FAILING_FILE=" + name, "MG_MOVE_ONTO_COPY=" + intruder});
        if (c.failing) env.push_back(std::string("MG_FAILING_WRITES=") + c.failing);
        if (c.named_only) env.push_back("MG_NO_UNNAMED_FILES=1");

        RunResult r = run_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "3", c.option, c.value},
                                  dir.path, env);
        EXPECT_EQ(r.status, 1) << r.err;
        // The file moved onto the copy's name is where it was put, as it was.
        std::string moved_onto;
        for (const std::string& left : names_in(dir.path))
            if (left.rfind(std::string(".") + c.name + ".earlier", 0) == 0 && text_of(dir.file(left)) == theirs)
                moved_onto = left;
        ASSERT_FALSE(moved_onto.empty()) << "the file moved onto the copy's name is gone\n" << r.err;

        std::string error = std::string("error: cannot write ") + c.name + ": Input/output error";
        std::string left_in = std::string("; the ") + c.kind + " was left in ";
        std::string part;
        if (c.failing) {
            EXPECT_TRUE(read_file(name) == earlier) << c.name << " does not hold its earlier content";
            part = rest_of_line(r.err, error + left_in);
        } else {
            std::string rest = rest_of_line(r.err, error + ", and it is incomplete; what it held before is in ");
            ASSERT_FALSE(rest.empty()) << r.err;
            std::string kept = rest.substr(0, rest.find(left_in));
            part = rest.substr(kept.size() + left_in.size());
            EXPECT_NE(kept, moved_onto) << "the line names the file moved onto the copy's name";
            EXPECT_TRUE(read_file(dir.file(kept)) == earlier) << kept << " does not hold the earlier content";
            struct stat st;
            ASSERT_EQ(stat(dir.file(kept).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777 & ~earlier_mode, 0u) << kept << " is more open than the earlier file";
            std::vector<std::string> named = earlier_copies_beside(name);
            EXPECT_EQ(std::count(named.begin(), named.end(), dir.file(kept)), 1) << "a later run would not name it";
        }
        ASSERT_FALSE(part.empty()) << r.err;
        EXPECT_TRUE(c.kind == std::string("sound") ? is_whole_wav(dir.file(part)) : is_picture(dir.file(part))) << part;
    }
}

}  // namespace
