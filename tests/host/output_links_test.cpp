// Two outputs whose names end at one new name through symbolic links are one file: refused
// before anything is held or made, whichever of them is the link and whatever the order of the
// options.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "host/output/table.h"
#include "test_support.h"

namespace {

// An extension that suits each kind, so that a run that got past the check would write it.
std::string extension_of(const OutputKind& kind) {
    std::string option = kind.option;
    if (option == "--dump-misses") return "txt";
    if (option == "--record") return "mp4";
    if (option == "--wav") return "wav";
    return "png";
}

std::string argument(const OutputKind& kind, const std::string& path, int frame) {
    return kind.file ? path : std::to_string(frame) + ":" + path;
}

std::string shown(const OutputKind& kind, const std::string& path, int frame) {
    return std::string(kind.option) + " " + argument(kind, path, frame);
}

struct Link {
    std::string name;  // in the folder w
    std::string leads_to;
};

// How the second output's name reaches the first one's, x.EXT in w: the output's name (in w)
// and the links that make the way.
struct Shape {
    const char* what;
    std::string name;
    std::vector<Link> links;
};

std::vector<Shape> shapes(const std::string& to, const std::string& extension) {
    return {{"a link in the same folder", "y." + extension, {{"y." + extension, to}}},
            {"a link in another folder", "sub/y." + extension, {{"sub/y." + extension, "../" + to}}},
            {"a chain of links", "y." + extension, {{"y." + extension, "z." + extension}, {"z." + extension, to}}}};
}

std::string link_text(const std::string& path) {
    char text[PATH_MAX];
    ssize_t n = readlink(path.c_str(), text, sizeof text);
    return n < 0 ? std::string() : std::string(text, size_t(n));
}

class OutputLinks : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // An encoder in place of ffmpeg that copies what it gets, should a run get so far.
        path_entry = stub_encoder(out, "cat > \"$out\"");
    }
    RunResult driver(std::vector<std::string> args) {
        args.insert(args.begin(), {"--rom-path", roms.path, "--headless", "--frames", "3"});
        return run_program(MG_TEST_DRIVER, args, out.path, {path_entry});
    }
    // The folder w, made anew with the shape's links in it.
    std::string make_folder(const Shape& shape) {
        std::string w = out.file("w");
        std::filesystem::remove_all(w);
        mkdir(w.c_str(), 0755);
        mkdir((w + "/sub").c_str(), 0755);
        for (const Link& link : shape.links) EXPECT_EQ(symlink(link.leads_to.c_str(), (w + "/" + link.name).c_str()), 0);
        return w;
    }
    ScratchDir roms;
    ScratchDir out;
    std::string path_entry;
};

}  // namespace

// Every pair of kinds, each as the name and as the link, in both orders on the command line.
// The later row of the output table is named as the same file as the earlier one; nothing is
// made and the links stay as they were.
TEST_F(OutputLinks, OutputsThatEndAtOneNewNameAreRefused) {
    const size_t rows = std::size(OUTPUT_KINDS);
    for (size_t named = 0; named < rows; ++named) {
        for (size_t linked = 0; linked < rows; ++linked) {
            if (named == linked) continue;
            const OutputKind& first = OUTPUT_KINDS[named];
            const OutputKind& second = OUTPUT_KINDS[linked];
            std::string target = "x." + extension_of(first);
            for (const Shape& shape : shapes(target, extension_of(second))) {
                for (bool link_given_first : {false, true}) {
                    SCOPED_TRACE(std::string(second.option) + " through " + shape.what + " to " + first.option +
                                 (link_given_first ? ", the link given first" : ""));
                    std::string w = make_folder(shape);
                    std::vector<std::string> a{first.option, argument(first, "w/" + target, 1)};
                    std::vector<std::string> b{second.option, argument(second, "w/" + shape.name, 2)};
                    std::vector<std::string> args = link_given_first ? b : a;
                    args.insert(args.end(), link_given_first ? a.begin() : b.begin(), link_given_first ? a.end() : b.end());
                    RunResult run = driver(args);
                    EXPECT_EQ(run.status, 2);
                    std::string named_shown = shown(first, "w/" + target, 1);
                    std::string linked_shown = shown(second, "w/" + shape.name, 2);
                    EXPECT_EQ(run.err, "error: " + (named < linked ? linked_shown : named_shown) +
                                           " is the same file as " + (named < linked ? named_shown : linked_shown) + "\n");
                    EXPECT_EQ(file_size(w + "/" + target), -1) << "made";
                    std::vector<std::string> expected{"sub"};
                    for (const Link& link : shape.links) {
                        expected.push_back(link.name);
                        EXPECT_EQ(link_text(w + "/" + link.name), link.leads_to);
                    }
                    std::vector<std::string> left = names_in(w);
                    for (const std::string& name : names_in(w + "/sub")) left.push_back("sub/" + name);
                    std::sort(expected.begin(), expected.end());
                    std::sort(left.begin(), left.end());
                    EXPECT_EQ(left, expected);
                }
            }
        }
    }
}

// Screenshots are written in turn: one through a link to another's new name passes, the later
// picture standing at the name the link leads to, the link as it was.
TEST_F(OutputLinks, ScreenshotsThroughALinkToOneNewNamePass) {
    for (const Shape& shape : shapes("x.png", "png")) {
        SCOPED_TRACE(shape.what);
        std::string w = make_folder(shape);
        RunResult run = driver({"--screenshot", "1:w/x.png", "--screenshot", "2:w/" + shape.name});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("frame 2 -> w/" + shape.name + "\n"), std::string::npos) << run.err;
        EXPECT_GT(file_size(w + "/x.png"), 0);
        for (const Link& link : shape.links) EXPECT_EQ(link_text(w + "/" + link.name), link.leads_to);
        // The link's picture first, while the name it leads to has no file yet.
        ASSERT_EQ(unlink((w + "/x.png").c_str()), 0);
        run = driver({"--screenshot", "2:w/x.png", "--screenshot", "1:w/" + shape.name});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("frame 1 -> w/" + shape.name + "\n"), std::string::npos) << run.err;
        EXPECT_GT(file_size(w + "/x.png"), 0);
        for (const Link& link : shape.links) EXPECT_EQ(link_text(w + "/" + link.name), link.leads_to);
    }
}
