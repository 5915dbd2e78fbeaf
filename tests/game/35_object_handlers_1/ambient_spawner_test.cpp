// The ambient spawner: three pass timers that create a landing object (parent: the spawner), a
// falling piece of variant a or b and a falling piece of variant c, each timer reloading after
// its creation whether or not a block was free.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

// Checks the spawner's constructor and handler by calling them on an emulated machine whose
// create_task is replaced by a recorder. Three countdown words at +128, +130 and +132 of the
// spawner's block each lose 1 a pass; the one that borrows causes a creation and is reloaded. A
// fourth word at +134 is an offset that is folded back after a landing object. The Spawner fixture
// joins machine, recorder and a fixed random byte, so a test only sets the timers, calls a routine
// and compares the creations.
constexpr uint32_t CREATE = 0x0146EE, HANDLER = 0x01470A, CREATE_TASK = 0x00126E;
constexpr uint32_t LANDING = 0x0147AE, PIECE_A = 0x01487A, PIECE_B = 0x014942, PIECE_C = 0x0149B4;

// The arguments of one create_task call: handler from A6, priority from the low word of D7, parent
// from D6. The defaulted comparison lets whole lists be checked at once, order included.
struct Creation {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const Creation&) const = default;
};

// Records every create_task call; `fail` makes it report no free block (D7 = -1).
void stand_in_create_task(GameMachine& m, std::vector<Creation>& made, bool fail = false) {
    m.stand_in(CREATE_TASK, [&made, fail](GameMachine& g) {
        // Must come before the result is written, since D7 carries the priority in and the status
        // out.
        made.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
        g.d(7) = fail ? 0xFFFFFFFF : 0;
    });
}

struct Spawner {
    GameMachine m;
    std::vector<Creation> made;
    explicit Spawner(uint32_t random = 0x04, bool fail = false) {
        stand_in_create_task(m, made, fail);
        stand_in_random(m, RANDOM_BYTE, random);
        m.a(4) = BLOCK;
    }
    void timers(uint16_t a, uint16_t b, uint16_t c, uint16_t offset) {
        m.write16(BLOCK + 128, a);
        m.write16(BLOCK + 130, b);
        m.write16(BLOCK + 132, c);
        m.write16(BLOCK + 134, offset);
    }
};

TEST(AmbientSpawner, FirstPassSetsTheTimersAndCountsOnce) {
    Spawner s;
    s.timers(0, 0, 0, 0x0300);
    ASSERT_TRUE(s.m.call(CREATE));
    EXPECT_EQ(s.m.read32(BLOCK), HANDLER);
    // The constructor loads 1200, 30 and 120 and then runs the handler in the same pass, so each
    // timer already reads one less.
    EXPECT_EQ(s.m.read16(BLOCK + 128), 1199);
    EXPECT_EQ(s.m.read16(BLOCK + 130), 29);
    EXPECT_EQ(s.m.read16(BLOCK + 132), 119);
    // The offset was seeded with $0300, so this 0 was written by the constructor.
    EXPECT_EQ(s.m.read16(BLOCK + 134), 0);
    EXPECT_TRUE(s.made.empty());
}

TEST(AmbientSpawner, ExpiredTimersCreateInOrderAndReload) {
    struct Case {
        uint16_t a, b, c, offset;
        std::vector<Creation> made;
        uint16_t after_a, after_b, after_c, after_offset;
    };
    const Creation landing{LANDING, 0x6010, BLOCK}, piece_b{PIECE_B, 0x6010, 0}, piece_c{PIECE_C, 0x6010, 0};
    for (const Case& c : {
             // A reload leaves the full 1200, 30 or 120, as counting resumes only in the next
             // pass. A timer thus fires every reload + 1 passes: 31 for a reload of 30.
             Case{0, 0, 0, 0x0000, {landing, piece_b, piece_c}, 1200, 30, 120, 0x0000},
             Case{0, 5, 7, 0x0100, {landing}, 1200, 4, 6, 0x0100},
             Case{0, 5, 7, 0x0200, {landing}, 1200, 4, 6, 0x0000},  // the third child's 512 folds to 0
             Case{9, 5, 7, 0x0200, {}, 8, 4, 6, 0x0200},            // only after a landing object
             Case{1, 0, 1, 0x0000, {piece_b}, 0, 30, 0, 0x0000},
             Case{1, 1, 0, 0x0000, {piece_c}, 0, 0, 120, 0x0000},
             Case{0x8000, 0x8000, 0x8000, 0x0200, {}, 0x7FFF, 0x7FFF, 0x7FFF, 0x0200},  // unsigned counts
         }) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.offset);
        Spawner s;
        s.timers(c.a, c.b, c.c, c.offset);
        // Junk in the parent register: the pieces must still be created with parent 0, so the
        // handler has to clear D6 itself, also after the landing object has used it for the block.
        s.m.d(6) = 0xDEADBEEF;
        ASSERT_TRUE(s.m.call(HANDLER));
        EXPECT_EQ(s.made, c.made);
        EXPECT_EQ(s.m.read16(BLOCK + 128), c.after_a);
        EXPECT_EQ(s.m.read16(BLOCK + 130), c.after_b);
        EXPECT_EQ(s.m.read16(BLOCK + 132), c.after_c);
        EXPECT_EQ(s.m.read16(BLOCK + 134), c.after_offset);
        EXPECT_EQ(s.m.read32(BLOCK), 0u);  // the handler stays as it was
    }
}

TEST(AmbientSpawner, RandomBitsTwoAndThreeChooseTheVariant) {
    for (uint32_t random : {0x00u, 0x03u, 0x10u, 0x13u, 0xF3u, 0x04u, 0x08u, 0x0Cu, 0xFFu}) {
        SCOPED_TRACE(random);
        Spawner s(random);
        // Only the middle timer is due, so the list holds just the piece whose variant is being
        // tested.
        s.timers(5, 0, 5, 0);
        s.m.d(6) = 0xDEADBEEF;
        ASSERT_TRUE(s.m.call(HANDLER));
        const Creation expected{(random & 0x0C) == 0 ? PIECE_A : PIECE_B, 0x6010, 0};
        EXPECT_EQ(s.made, std::vector<Creation>{expected});
    }
}

TEST(AmbientSpawner, AFailedCreationStillReloads) {
    Spawner s(0x04, true);
    s.timers(0, 0, 0, 0x0200);
    ASSERT_TRUE(s.m.call(HANDLER));
    // All three attempts are made: a refused creation does not stop the later ones.
    EXPECT_EQ(s.made.size(), 3u);
    EXPECT_EQ(s.m.read16(BLOCK + 128), 1200);
    EXPECT_EQ(s.m.read16(BLOCK + 130), 30);
    EXPECT_EQ(s.m.read16(BLOCK + 132), 120);
    // The offset folds from $0200 to 0 even though the landing object was refused.
    EXPECT_EQ(s.m.read16(BLOCK + 134), 0);
}

// Counting from the first pass (the constructor's): pieces a/b in passes 31, 62, ..., pieces c
// in 121, 242, ..., the landing object in pass 1,201.
TEST(AmbientSpawner, PassesOfTheFirstCreations) {
    Spawner s;
    std::vector<std::pair<int, uint32_t>> seen;
    ASSERT_TRUE(s.m.call(CREATE));
    for (int pass = 2; pass <= 1202; ++pass) {
        // Emptied before each pass so that every creation is booked under the pass that made it.
        s.made.clear();
        ASSERT_TRUE(s.m.call(HANDLER));
        for (const Creation& c : s.made) seen.emplace_back(pass, c.handler);
    }
    std::vector<std::pair<int, uint32_t>> landings, pieces, pieces_c;
    for (const auto& e : seen) {
        (e.second == LANDING ? landings : e.second == PIECE_C ? pieces_c : pieces).push_back(e);
    }
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].first, 1201);
    // 1202 / 31 gives 38 whole periods, the last in pass 1178; for variant c, 1202 / 121 gives 9,
    // the last in pass 1089.
    ASSERT_EQ(pieces.size(), 38u);
    EXPECT_EQ(pieces[0].first, 31);
    EXPECT_EQ(pieces[1].first, 62);
    ASSERT_EQ(pieces_c.size(), 9u);
    EXPECT_EQ(pieces_c[0].first, 121);
    EXPECT_EQ(pieces_c[1].first, 242);
}

}  // namespace
