// An output's name is looked up once, when the run takes its hold, and its folder kept open from
// then on: whatever the name or its folder turns into during the run (a symbolic link moved onto
// it, a link re-pointed, the folder moved and replaced by a link), only the file found at the start
// is written, no file the run did not find is touched, and the output is where the lines say. The
// stub encoder of a recording in another folder holds the run at its first frame until the change
// is made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct Kind {
    const char* name;
    const char* option;
    const char* prefix;   // of the option's value, before the name
    const char* file;     // the output's name
    const char* wording;  // of the output in a line
    bool (*holds_output)(const std::string& path);
};

const Kind KINDS[] = {
    {"the WAV file", "--wav", "", "a.wav", "sound", is_whole_wav},
    {"a screenshot", "--screenshot", "5:", "a.png", "picture", is_picture},
};

// Where the line says the output is, after the reason.
enum class Said { nothing, name_taken, folder_moved, folder_removed };

struct Case {
    const char* what;
    const char* folder;  // of the output's name, in the run's folder: "" or "d/"
    std::function<void()> before, during;
    int status;
    Said said;
    std::string output_at;                    // where the output must be, when no line says it
    std::map<std::string, std::string> kept;  // files the run did not find, and their bytes
    std::string link_at_name;                 // what the name is a link to at the end, if one
};

const std::string NOTES = "notes of mine\n";
const std::string EARLIER = "an earlier file\n";
const std::string ELSEWHERE = "another folder's file\n";

void move_link_onto(const ScratchDir& out, const std::string& to, const std::string& name) {
    ASSERT_EQ(symlink(to.c_str(), out.file("tl").c_str()), 0);
    ASSERT_EQ(rename(out.file("tl").c_str(), out.file(name).c_str()), 0);
}

// The changes, made in out to the output's name file (or d/file) during a run.
std::vector<Case> cases_for(const ScratchDir& out, const std::string& file) {
    auto notes = [&out] { write_text(out.file("notes.txt"), NOTES); };
    auto notes_over_earlier = [&out, file, notes] {
        notes();
        write_text(out.file(file), EARLIER);
    };
    auto link_onto_name = [&out, file] { move_link_onto(out, "notes.txt", file); };
    auto folders = [&out, file](bool earlier) {
        ASSERT_EQ(mkdir(out.file("d").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(out.file("elsewhere").c_str(), 0755), 0);
        write_text(out.file("elsewhere/" + file), ELSEWHERE);
        if (earlier) write_text(out.file("d/" + file), EARLIER);
    };
    auto d_to_elsewhere = [&out] {
        ASSERT_EQ(rename(out.file("d").c_str(), out.file("d.old").c_str()), 0);
        ASSERT_EQ(symlink("elsewhere", out.file("d").c_str()), 0);
    };
    auto d_made_anew = [&out] {
        empty_folder(out.file("d"));
        ASSERT_EQ(rmdir(out.file("d").c_str()), 0);
        ASSERT_EQ(mkdir(out.file("d").c_str(), 0755), 0);
    };
    const std::map<std::string, std::string> notes_kept = {{"notes.txt", NOTES}};
    const std::map<std::string, std::string> elsewhere_kept = {{"elsewhere/" + file, ELSEWHERE}};
    return {
        {"a symbolic link moved onto a new name", "", notes, link_onto_name, 1, Said::name_taken, "", notes_kept,
         "notes.txt"},
        {"a symbolic link moved onto an earlier file", "", notes_over_earlier, link_onto_name, 1, Said::name_taken, "",
         notes_kept, "notes.txt"},
        {"a symbolic link moved onto an earlier file of other hard links", "",
         [&out, file, notes_over_earlier] {
             notes_over_earlier();
             ASSERT_EQ(link(out.file(file).c_str(), out.file("other link").c_str()), 0);
         },
         link_onto_name, 1, Said::name_taken, "", {{"notes.txt", NOTES}, {"other link", EARLIER}}, "notes.txt"},
        {"a link at the name re-pointed", "",
         [&out, file] {
             write_text(out.file("x1"), "the first file\n");
             write_text(out.file("x2"), "the second file\n");
             ASSERT_EQ(symlink("x1", out.file(file).c_str()), 0);
         },
         [&out, file] { move_link_onto(out, "x2", file); }, 0, Said::nothing, "x1", {{"x2", "the second file\n"}},
         "x2"},
        {"the folder moved and replaced by a link", "d/", [folders] { folders(false); }, d_to_elsewhere, 1,
         Said::folder_moved, "", elsewhere_kept, ""},
        {"the folder of an earlier file moved and replaced by a link", "d/", [folders] { folders(true); },
         d_to_elsewhere, 1, Said::folder_moved, "", elsewhere_kept, ""},
        {"the folder removed and made anew", "d/", [folders] { folders(false); }, d_made_anew, 1,
         Said::folder_removed, "", elsewhere_kept, ""},
        {"the folder of an earlier file removed and made anew", "d/", [folders] { folders(true); }, d_made_anew, 1,
         Said::folder_removed, "", elsewhere_kept, ""},
    };
}

class OutputFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        path_entry = gated_stub_encoder(tools);
    }
    // A run of kind at name in out, change made once the run has taken its holds and stands at
    // its first frame (the WAV file open, the screenshot's frame to come): its start-up line,
    // which follows the opening of the WAV file, is there, and the encoder holds it at the gate.
    RunResult run_changing(const Kind& kind, const std::string& name, const std::function<void()>& change) {
        std::string gate = tools.file("go"), err = tools.file("err.txt");
        unlink(gate.c_str());
        pid_t pid = start_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms.path, "--headless", "--frames", "10", "--record",
                                   tools.file("v.raw"), kind.option, std::string(kind.prefix) + name},
                                  err, out.path, {path_entry, "GATE=" + gate});
        if (pid <= 0) return {-1, "not started"};
        if (!wait_for_text(err, "[marrowgate] duskhold", 30000)) ADD_FAILURE() << "the run did not start\n" << text_of(err);
        change();
        write_text(gate, "");
        return wait_program(pid, err, 30000);
    }
    ScratchDir roms, out, tools;
    std::string path_entry;
};

}  // namespace

TEST_F(OutputFolder, OnlyTheFileFoundAtTheStartIsWritten) {
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        const std::string file = kind.file;
        for (const Case& c : cases_for(out, file)) {
            SCOPED_TRACE(c.what);
            const std::string name = c.folder + file;
            c.before();
            RunResult r = run_changing(kind, name, c.during);
            EXPECT_EQ(r.status, c.status) << r.err;
            for (const auto& [path, bytes] : c.kept) {
                EXPECT_TRUE(text_of(out.file(path)) == bytes) << path << " was written\n" << r.err;
            }
            EXPECT_EQ(link_of(out.file(name)), c.link_at_name);

            std::string where = c.output_at;
            if (c.said == Said::name_taken)
                where = rest_of_line(r.err, "error: cannot write " + name +
                                                ": another file took its name during the run; the " + kind.wording +
                                                " was left in ");
            else if (c.said == Said::folder_moved)
                where = rest_of_line(r.err, "error: cannot write " + name + ": its folder was moved during the run; the " +
                                                kind.wording + " is in ");
            if (c.said == Said::folder_removed) {
                // Gone with its folder: the line says so, and the folder made anew stays empty.
                EXPECT_NE(r.err.find("error: cannot write " + name +
                                     ": its folder was removed during the run, and the " + kind.wording + " with it\n"),
                          std::string::npos)
                    << r.err;
                EXPECT_EQ(file_size(out.file(name)), -1) << r.err;
                empty_folder(out.path);
                continue;
            }
            // A picture meets the link at its frame, where its last step fails: what becomes of it
            // is that step's; a line that says where it was left must be true.
            bool at_frame = c.said == Said::name_taken && kind.option == std::string("--screenshot");
            if (at_frame && where.empty()) where = rest_of_line(r.err, "; the picture was left in ");
            if (where.empty()) {
                ADD_FAILURE() << "no line says where the output is\n" << r.err;
            } else {
                if (where[0] != '/') where = out.file(where);
                EXPECT_TRUE(kind.holds_output(where)) << where << "\n" << r.err;
            }
            if (c.said == Said::folder_moved) {
                EXPECT_EQ(where, out.file("d.old/" + file));
            }
            empty_folder(out.path);
        }
    }
}

// A WAV file that failed beside an earlier file left that file as it was: its folder moved during
// the run, no line may say that the sound is in it.
TEST_F(OutputFolder, AFailedWavBesideAnEarlierFileIsNotSaidToBeInTheMovedFolder) {
    ASSERT_EQ(mkdir(out.file("d").c_str(), 0755), 0);
    write_text(out.file("d/a.wav"), EARLIER);
    // The recording writes nothing, so that only the sound meets the file size limit.
    ScratchDir quiet;
    std::string quiet_path = gated_stub_encoder(quiet, "cat > /dev/null");
    std::string gate = tools.file("go"), err = tools.file("err.txt");
    pid_t pid = start_program("/bin/sh",
                              {"-c", "ulimit -f 16; exec \"$0\" \"$@\"", MG_TEST_DRIVER, "--rom-path", roms.path,
                               "--headless", "--frames", "10", "--record", tools.file("v.raw"), "--wav", "d/a.wav"},
                              err, out.path, {quiet_path, "GATE=" + gate});
    ASSERT_GT(pid, 0);
    // The sound is written beside the earlier file: the run has opened it.
    ASSERT_TRUE(wait_for_text(err, "[marrowgate] duskhold", 30000)) << text_of(err);
    ASSERT_EQ(rename(out.file("d").c_str(), out.file("d.old").c_str()), 0);
    write_text(gate, "");
    RunResult r = wait_program(pid, err, 30000);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("error: cannot write d/a.wav: File too large; it was left as it was\n"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("the sound is in"), std::string::npos) << r.err;
    EXPECT_EQ(text_of(out.file("d.old/a.wav")), EARLIER);
}
