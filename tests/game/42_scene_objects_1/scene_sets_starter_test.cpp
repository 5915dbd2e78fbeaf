// start_scene_sets_32_34: flow_progress 12, 13, 14 select the master of scene set 32, 33 or 34
// with its palette set and bit 15; any other value does nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Word addresses in work RAM: the starter reads the first and, for a matching value, writes the
// second.
constexpr uint32_t STARTER = 0x0240E0, FLOW_PROGRESS = 0x10562A, PALETTE_SET = 0x105698;

TEST(SceneSetsStarter, ProgressSelectsTheSet) {
    struct Case {
        uint16_t progress, palette_set;
        uint32_t master;
    };
    // The set number with bit 15 gives the palette word: 32 is 0x20, hence 0x8020. A master of 0
    // marks a row where nothing may be created. 0x800C is 12 with bit 15 set and must not match,
    // so the whole word counts, not its low byte.
    const Case cases[] = {{12, 0x8020, 0x024160}, {13, 0x8021, 0x024662}, {14, 0x8022, 0x0252B6},
                          {11, 0x1234, 0}, {15, 0x1234, 0}, {0x800C, 0x1234, 0}, {0, 0x1234, 0}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        s.install(m);
        m.a(4) = 0x100D00;
        m.write16(FLOW_PROGRESS, c.progress);
        // This seed is also what the rows without a match expect back, so a stray write would
        // show.
        m.write16(PALETTE_SET, 0x1234);
        m.d(6) = 0x55555555;
        ASSERT_TRUE(m.call(STARTER));
        EXPECT_EQ(m.read16(PALETTE_SET), c.palette_set) << c.progress;
        if (c.master) {
            // The creation takes A4 as its third value, so the new master hangs on the caller's
            // object.
            EXPECT_EQ(s.created(), (std::vector<Created>{{c.master, 0x8000, 0x100D00}}));
            EXPECT_EQ(m.a(6), c.master);
        } else {
            EXPECT_TRUE(s.created().empty());
            EXPECT_EQ(m.d(6), 0x55555555u);
        }
    }
}

// Resume copies and decodes of the set-32 branch: each ends in the creation with the registers
// it did not load.
TEST(SceneSetsStarter, EntriesInsideTheBranches) {
    struct Case {
        uint32_t entry;
        uint16_t palette_set;
        uint32_t handler;
        uint16_t priority;
    };
    // The later the entry, the less is loaded. The first stores the whole word 0x8020; the next
    // three only set bit 15 of the seed, 0x1234 becoming 0x9234; from 0x024112 the palette word
    // stays and the handler is the A6 brought in; from 0x024116 the priority is D7's 0x4321 as
    // well.
    const Case cases[] = {
        {0x024100, 0x8020, 0x024160, 0x8000}, {0x024102, 0x1234 | 0x8000, 0x024160, 0x8000},
        {0x024104, 0x1234 | 0x8000, 0x024160, 0x8000}, {0x024106, 0x1234 | 0x8000, 0x024160, 0x8000},
        {0x024112, 0x1234, 0x077777, 0x8000}, {0x024116, 0x1234, 0x077777, 0x4321},
        {0x024154, 0x1234, 0x077777, 0x4321},
    };
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        s.install(m);
        m.a(4) = 0x100D00;
        m.a(0) = 0x100F00;
        m.a(6) = 0x077777;
        m.d(7) = 0x4321;
        m.write16(PALETTE_SET, 0x1234);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(PALETTE_SET), c.palette_set) << std::hex << c.entry;
        EXPECT_EQ(s.created(), (std::vector<Created>{{c.handler, c.priority, 0x100D00}})) << std::hex << c.entry;
    }
}

}  // namespace
