// DEMOCHR2's first handler: the tag, the kind from the two-level table by the demonstration
// selectors, then (kind 1-8) the object from its record, the placement row of the kind and the
// kind's routine; kind 0 removes the task without building anything. Also the two entries in
// its ROM data, which run the record words as code into the removal at $02271C.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"
#include "game_checks.h"

namespace {

using namespace stage_objects;

constexpr uint32_t START = 0x02255A;
constexpr uint32_t KIND_TABLE = 0x0225D6, ROUTINE_TABLE = 0x0225B2, PLACEMENT_TABLE = 0x0226C6;
constexpr uint32_t RECORD = 0x02270E, PLACE = 0x022A22;
constexpr uint32_t DEMO_FIGHTER = 0x10569A, DEMO_STAGE = 0x10569C;
constexpr uint32_t BYTE_TABLES = 0x0FE000;  // unused program ROM for the test's byte tables
constexpr uint32_t KIND_ROUTINES = 0x0FF000;
constexpr uint32_t WORD_128 = 128;

uint32_t kind_routine(int kind) { return KIND_ROUTINES + 0x10 * static_cast<uint32_t>(kind); }

struct Placement {
    uint32_t table;
    uint16_t row;
    bool operator==(const Placement&) const = default;
};

struct Figure2Run {
    GameMachine m;
    Services s;
    std::vector<Placement> placements;
    std::vector<uint32_t> routines;  // kind routines reached

    Figure2Run() {
        s.install(m);
        s.stand_in(PLACE, [this](services::ServiceContext& g) {
            placements.push_back({g.a(1), g.read16(g.a(4) + WORD_128)});
        });
        std::vector<uint16_t> routine_rows, kind_rows;
        for (int kind = 0; kind < 9; ++kind) {
            const uint32_t at = kind_routine(kind);
            routine_rows.push_back(static_cast<uint16_t>(at >> 16));
            routine_rows.push_back(static_cast<uint16_t>(at));
            s.stand_in(at, [this, at](services::ServiceContext&) {
                routines.push_back(at);
            });
        }
        m.patch_rom(ROUTINE_TABLE, routine_rows);
        // Stage n's byte table at BYTE_TABLES + $20 n: byte f = (n + f) mod 9.
        std::vector<uint16_t> bytes;
        for (int stage = 0; stage < 15; ++stage) {
            const uint32_t at = BYTE_TABLES + 0x20 * static_cast<uint32_t>(stage);
            kind_rows.push_back(static_cast<uint16_t>(at >> 16));
            kind_rows.push_back(static_cast<uint16_t>(at));
            for (int f = 0; f < 0x20; f += 2)
                bytes.push_back(static_cast<uint16_t>(((stage + f) % 9) << 8 | (stage + f + 1) % 9));
        }
        m.patch_rom(KIND_TABLE, kind_rows);
        m.patch_rom(BYTE_TABLES, bytes);
        m.write32(TASK + HANDLER, START);
    }
    void pass(uint16_t stage, uint16_t fighter) {
        m.write16(DEMO_STAGE, stage);
        m.write16(DEMO_FIGHTER, fighter);
        m.a(4) = TASK;
        m.a(5) = 0x108000;
        m.d(7) = 0xA5A5A5A5;  // whatever the task runner left: the kind is a clean byte
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    std::string tag() {
        std::string t;
        for (uint32_t i = 24; i < 32; ++i) t += static_cast<char>(m.read8(TASK + i));
        return t;
    }
};

TEST(DemoCharacter2Task, BuildsPlacesAndCallsTheRoutineOfTheSelectedKind) {
    struct Case {
        uint16_t stage, fighter;
        int kind;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{3, 5, 8}, Case{14, 11, 7}, Case{7, 0, 7}}) {
        SCOPED_TRACE(c.stage * 100 + c.fighter);
        ASSERT_EQ((c.stage + c.fighter) % 9, c.kind);
        Figure2Run t;
        t.pass(c.stage, c.fighter);
        EXPECT_EQ(t.tag(), "DEMOCHR2");
        EXPECT_EQ(t.m.read16(TASK + WORD_128), c.kind);
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{RECORD}));
        EXPECT_EQ(t.placements,
                  (std::vector<Placement>{{PLACEMENT_TABLE, static_cast<uint16_t>(c.kind)}}));
        EXPECT_EQ(t.routines, (std::vector<uint32_t>{kind_routine(c.kind)}));
        EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, PLACE, kind_routine(c.kind)}));
        // A routine that installs nothing leaves the constructor to run again.
        EXPECT_EQ(t.m.read32(TASK + HANDLER), START);
    }
}

TEST(DemoCharacter2Task, KindZeroRemovesTheTaskWithoutBuildingIt) {
    Figure2Run t;
    t.m.write16(TASK + WORD_128, 0x1234);
    t.pass(4, 5);  // (4 + 5) mod 9 = 0
    EXPECT_EQ(t.tag(), "DEMOCHR2");
    EXPECT_TRUE(t.s.routines().empty());
    EXPECT_EQ(t.m.read16(TASK + WORD_128), 0x1234);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), REMOVE_TASK);
}

// The words in the eighth placement record and the init record are ROM data; these stand-ins
// fit what is known of them: ORs into D0, -(A0) and (A2) and a change of D0 from $022700, a
// byte move (A1) to (A1) and a change of D0 from $02270E, both in step into $02271C.
void patch_data_words(GameMachine& m) {
    m.patch_rom(0x022700, {0x4440,                  // NEG.W D0                      4
                           0x4680,                  // NOT.L D0                      6
                           0x00A0, 0x1234, 0x5678,  // ORI.L #$12345678,-(A0)       30
                           0x0092, 0x0000,          // ORI.L #$00001291,(A2)        28
                           0x1291,                  // $02270E: MOVE.B (A1),(A1)    12
                           0x0000, 0x0040,          // ORI.B #$40,D0                 8
                           0x0004, 0x00FF,          // ORI.B #$FF,D4                 8
                           0x0800, 0x0003,          // BTST #3,D0                   10
                           0x28BC, 0x0000, 0x1326,  // $02271C: handler := remove_task
                           0x4E75});
}

TEST(DemoCharacter2Task, EntriesInItsDataRunIntoTheRemoval) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint32_t a0_after;
    };
    for (const Case& c : {Case{0x022700, 130, 9, 0x100900}, Case{0x02270E, 74, 6, 0x100904}}) {
        SCOPED_TRACE(c.entry);
        {
        GameMachine m;
        patch_data_words(m);
        m.a(0) = 0x100904;
        m.a(1) = 0x100B00;
        m.a(2) = 0x100A00;
        m.a(4) = TASK;
        m.write8(0x100B00, 0x5C);
        m.a(7) = 0x10EFFC;
        m.write32(0x10EFFC, 0x00ABCDEE);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), 0x00ABCDEEu);
        EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
        EXPECT_EQ(m.a(0), c.a0_after);
        EXPECT_EQ(m.read8(0x100B00), 0x5C);
        }

        GameMachine replay;
        patch_data_words(replay);
        replay.a(0) = 0x100904;
        replay.a(1) = 0x100B00;
        replay.a(2) = 0x100A00;
        replay.a(4) = TASK;
        replay.a(7) = 0x10EFFC;
        replay.write32(0x10EFFC, 0x00ABCDEE);
        expect_verified_block(replay, c.entry);
    }
}

}  // namespace
