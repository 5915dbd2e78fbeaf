// Which instructions the translator takes into a routine, and the routine shapes it refuses.
#include <gtest/gtest.h>

#include "image_fixture.h"
#include "routine_code.h"

namespace {

// An upper bound of 0 means no extent, and lo is then ignored.
tools::ListedRoutine listed(const char* name, std::vector<uint32_t> entries, uint32_t lo = 0, uint32_t hi = 0) {
    tools::ListedRoutine r;
    r.name = name;
    r.list_path = "routines.txt";
    r.entries = std::move(entries);
    if (hi) {
        r.has_extent = true;
        r.extent_lo = lo;
        r.extent_hi = hi;
    }
    return r;
}

struct Found {
    bool ok;
    tools::RoutineCode code;
    std::string errors;
};

// The owners map holds pointers to r and to the elements of others, so these must stay alive
// during the call. Entries of the other routines mark where code that is not r's begins.
Found find(const tools::RomImages& images, const tools::ListedRoutine& r,
           const std::vector<tools::ListedRoutine>& others = {}) {
    tools::EntryOwners owners;
    for (uint32_t e : r.entries) owners.emplace(e, &r);
    for (const tools::ListedRoutine& o : others)
        for (uint32_t e : o.entries) owners.emplace(e, &o);
    Found f;
    testing::internal::CaptureStderr();
    f.ok = tools::find_routine_code(images, r, owners, f.code);
    f.errors = testing::internal::GetCapturedStderr();
    return f;
}

// The tests compare this result with lists in ascending address order, so they rely on the
// instructions being iterated in that order.
std::vector<uint32_t> addresses(const tools::RoutineCode& code) {
    std::vector<uint32_t> out;
    for (const auto& [a, in] : code.instructions) out.push_back(a);
    return out;
}

// $001000: tst.w d0 / beq.s $001008 / addq.w #1,d0 / rts / $001008: moveq #1,d0 / rts
// $001010: the next routine: rts
tools::RomImages branchy() {
    // The displacement 4 in the word $6704 counts from $1004, which gives the target $1008. Two
    // NOPs at $100C and $100E follow the second RTS.
    tools::RomImages images = empty_images();
    place_words(images, 0x1000, {0x4A40, 0x6704, 0x5240, 0x4E75, 0x7001, 0x4E75, 0x4E71, 0x4E71, 0x4E75});
    return images;
}

// The path that falls through ends at the RTS at $1006, and the taken one starts behind it at
// $1008, so a plain scan up to the first RTS would lose the tail. The bound hi is exclusive: the
// last instruction is two bytes long at $100A, which gives $100C.
TEST(RoutineCode, FollowsBothPathsUpToTheNextRoutine) {
    tools::RomImages images = branchy();
    tools::ListedRoutine next = listed("next", {0x100C});
    Found f = find(images, listed("first", {0x1000}), {next});
    ASSERT_TRUE(f.ok) << f.errors;
    EXPECT_EQ(addresses(f.code), (std::vector<uint32_t>{0x1000, 0x1002, 0x1004, 0x1006, 0x1008, 0x100A}));
    EXPECT_EQ(f.code.lo, 0x1000u);
    EXPECT_EQ(f.code.hi, 0x100Cu);  // where the next routine's entry is
}

TEST(RoutineCode, AnExtentBoundsTheCode) {
    tools::RomImages images = branchy();
    Found f = find(images, listed("first", {0x1000}, 0x1000, 0x1006));
    ASSERT_TRUE(f.ok) << f.errors;
    // The branch target $001008 and the fall-through to $001006 lie outside: they are exits.
    EXPECT_EQ(addresses(f.code), (std::vector<uint32_t>{0x1000, 0x1002, 0x1004}));
}

// The word $8100 at $1102 is the displacement of the LEA and, when entered directly, an SBCD of
// its own. Both decodings must be kept although they overlap; they meet again at $1104, four bytes
// after the LEA starts.
TEST(RoutineCode, AnEntryInsideAnInstructionDecodesFromItsOwnAddress) {
    tools::RomImages images = empty_images();
    place_words(images, 0x1100, {0x49ED, 0x8100, 0x7000, 0x4E75});  // lea -$7F00(a5),a4 / moveq / rts
    Found f = find(images, listed("lea_moveq", {0x1100, 0x1102}));
    ASSERT_TRUE(f.ok) << f.errors;
    EXPECT_EQ(addresses(f.code), (std::vector<uint32_t>{0x1100, 0x1102, 0x1104, 0x1106}));
    EXPECT_EQ(f.code.instructions.at(0x1102).op, M68K_OP_SBCD);
    EXPECT_EQ(f.code.instructions.at(0x1100).length, 4);
}

// An override gives the whole cost, but the code keeps the difference from the table: 6 - 4 = 2.
TEST(RoutineCode, OverridesBecomeCycleDeltas) {
    tools::RomImages images = branchy();
    tools::ListedRoutine r = listed("first", {0x1000}, 0x1000, 0x100C);
    r.overrides.push_back({0x1004, 6, "why"});  // ADDQ.W #1,D0 costs 4 in the table
    Found f = find(images, r);
    ASSERT_TRUE(f.ok) << f.errors;
    EXPECT_EQ(f.code.cycle_deltas.at(0x1004), 2);
}

TEST(RoutineCode, RefusesRoutinesItCannotTranslateSafely) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> words;
        std::vector<uint32_t> entries;
        uint32_t extent_hi;
        std::vector<tools::CycleOverride> overrides;
        const char* message;
    };
    // In the first case the BRA.S at $1004 holds $FC, which is -4 counted from $1006, so it goes
    // back to $1002 while $1000 is the only entry. In the last two the displacement 0 counts from
    // $1002, so the target is the displacement word itself.
    const Case cases[] = {
        {"a loop whose head is no entry", {0x7000, 0x5240, 0x60FC}, {0x1000}, 0x1006, {}, "goes back to $001002, which is not an entry"},
        {"an entry outside the extent", {0x4E75}, {0x1000, 0x1010}, 0x1002, {}, "lies outside its extent"},
        {"an entry at STOP", {0x4E72, 0x2000}, {0x1000}, 0x1004, {}, "only the interpreter runs"},
        {"code running into unplaced bytes", {0x4E71}, {0x1000}, 0x1010, {}, "that no source places"},
        {"an override off the code", {0x4E75}, {0x1000}, 0x1002, {{0x1004, 4, "why"}}, "no instruction of the routine"},
        {"an entry listed twice", {0x4E75}, {0x1000, 0x1000}, 0x1002, {}, "listed twice"},
        {"a DBcc with no displacement", {0x51CF, 0x0000, 0x4E75}, {0x1000}, 0x1006, {}, "into its own displacement word"},
        {"a word branch with no displacement", {0x6600, 0x0000, 0x4E75}, {0x1000}, 0x1006, {}, "into its own displacement word"},
    };
    for (const Case& c : cases) {
        tools::RomImages images = empty_images();
        place_words(images, 0x1000, c.words);
        // Each case has a nonzero upper bound, so listed always sets an extent here, starting at
        // $1000.
        tools::ListedRoutine r = listed("bad", c.entries, 0x1000, c.extent_hi);
        r.overrides = c.overrides;
        Found f = find(images, r);
        EXPECT_FALSE(f.ok) << c.what;
        // The message is checked as well, since a case refused for some other reason would
        // otherwise pass.
        EXPECT_NE(f.errors.find(c.message), std::string::npos) << c.what << " gave: " << f.errors;
    }
}

// The BNE at $1002 goes back by 4 from $1004 to $1000. This is a backward branch like the one
// refused above, accepted because its target is an entry.
TEST(RoutineCode, ALoopBackToAnEntryIsAccepted) {
    tools::RomImages images = empty_images();
    place_words(images, 0x1000, {0x5240, 0x66FC, 0x4E75});  // addq.w #1,d0 / bne.s $001000 / rts
    Found f = find(images, listed("loop", {0x1000}));
    EXPECT_TRUE(f.ok) << f.errors;
}

}  // namespace
