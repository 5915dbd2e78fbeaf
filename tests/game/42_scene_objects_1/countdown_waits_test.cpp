// Every wait of the result scene and scene sets 32 to 34 counts its word down by one a turn and
// ends on the step that finds 0 (the borrow), never on a count with its sign bit set: a count of
// 1, $7FFF, $8000, $8001 or $FFFF takes the same turn as any count still running, 0 the other.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

struct Wait {
    const char* name;
    uint32_t entry;      // the handler that counts
    bool figure;         // a figure's wait (block FIGURE, the master as parent), else the master's
    uint32_t field;      // the counted word
    uint16_t phase = 0;  // the master's phase word
};

const Wait WAITS[] = {
    {"result opening wait", 0x0230A0, false, COUNTDOWN},
    {"result closing wait", 0x023168, false, COUNTDOWN, 4},
    {"LOSER walk", 0x0233DC, true, COUNTDOWN, 2},
    {"SUPPORT walk", 0x023526, true, COUNTDOWN, 2},
    {"WINNER walk", 0x02365C, true, COUNTDOWN, 2},
    {"talker loop pause", 0x023A2E, true, COUNTDOWN},
    {"WINNER sound delay", 0x023D46, true, 130},
    {"set 32 opening wait", 0x02441C, false, COUNTDOWN},
    {"set 32 second wait", 0x024450, false, COUNTDOWN, 2},
    {"set 32 message hold", 0x0244A0, false, COUNTDOWN},
    {"set 32 hand-back", 0x0244F4, false, COUNTDOWN},
    {"set 33 opening wait", 0x0247D6, false, COUNTDOWN},
    {"set 33 first message hold", 0x024816, false, COUNTDOWN},
    {"set 33 cast wait", 0x024A00, false, COUNTDOWN},
    {"set 33 cue wait", 0x024A96, false, COUNTDOWN, 7},
    {"set 33 second message hold", 0x024AD6, false, COUNTDOWN},
    {"set 33 walk-off wait", 0x024B10, false, COUNTDOWN},
    {"set 33 closing step 1", 0x024B4A, false, COUNTDOWN},
    {"set 33 closing step 2", 0x024B72, false, COUNTDOWN},
    {"set 33 closing step 3", 0x024B9A, false, COUNTDOWN},
    {"set 33 closing sound", 0x024BC2, false, COUNTDOWN},
    {"set 33 last palette", 0x024C18, false, COUNTDOWN},
    {"set 33 final wait", 0x024C40, false, COUNTDOWN},
    {"set 33 host loop pause", 0x024E5C, true, COUNTDOWN},
    {"set 33 cued figure delay", 0x025020, true, COUNTDOWN, 7},
    {"set 33 scaling figure count", 0x025202, true, COUNTDOWN, 7},
    {"set 34 wait for the cast", 0x02535C, false, COUNTDOWN},
    {"set 34 title hold", 0x02543C, false, COUNTDOWN},
    {"set 34 second-press window", 0x025454, false, 200},
    {"set 34 first page hold", 0x0254B0, false, COUNTDOWN},
    {"set 34 second page hold", 0x025530, false, COUNTDOWN},
    {"set 34 page timer", 0x02560E, false, 192},
    {"set 34 message box clear", 0x025660, false, COUNTDOWN},
};

struct Outcome {
    std::vector<uint8_t> ram;  // work RAM after the turn, the counted word left out
    std::vector<uint32_t> services;
    bool operator==(const Outcome&) const = default;
};

Outcome one_turn(const Wait& w, uint16_t count) {
    SceneMaster t;
    const uint32_t block = w.figure ? FIGURE : MASTER;
    t.m.write16(MASTER + PHASE, w.phase);
    t.m.write32(block, w.entry);
    t.m.write16(block + w.field, count);
    if (w.field != COUNTDOWN) t.m.write16(block + COUNTDOWN, 50);  // a second count that runs on
    ++t.msg.turn;
    t.pass(block);
    Outcome o;
    for (uint32_t a = 0x100000; a < 0x110000; ++a)
        o.ram.push_back(a == block + w.field || a == block + w.field + 1 ? 0 : t.m.read8(a));
    o.services = t.s.routines();
    return o;
}

TEST(SceneCountdowns, EndOnlyOnTheStepThatFindsZero) {
    for (const Wait& w : WAITS) {
        SCOPED_TRACE(w.name);
        const Outcome running = one_turn(w, 1);
        EXPECT_NE(one_turn(w, 0), running) << "a count of 0 must end the wait";
        for (uint16_t count : {0x7FFF, 0x8000, 0x8001, 0xFFFF})
            EXPECT_EQ(one_turn(w, count), running) << "count " << std::hex << count;
    }
}

}  // namespace
