// The fighter selection's portrait tasks: each member sets up its own portrait, and the shared
// handler lights a portrait while either side's cursor is on its entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// The portraits' first handlers lie 0x28 bytes apart and their records 14 bytes apart, both in
// entry order.
constexpr uint32_t FIRST_PORTRAIT = 0x01FB72, HIGHLIGHT = 0x01FD7A, RECORDS = 0x01FDB0;
constexpr uint32_t SCENE = 0x100600;
constexpr uint32_t VARIANT_BYTE = 112, PORTRAIT_ENTRY = 128, CURSOR_ENTRY_1 = 134, CURSOR_ENTRY_2 = 136;

TEST(PortraitTask, EachMemberSetsUpItsOwnEntry) {
    for (uint16_t n = 1; n <= 13; ++n) {
        SCOPED_TRACE(n);
        GameMachine m;
        Services s;
        object_machine(m, s);
        // Entries count from 1, so the stride is multiplied by n - 1: portrait 10 starts at
        // 0x01FB72 + 0x168 = 0x01FCDA.
        const uint32_t first = FIRST_PORTRAIT + 0x28 * (n - 1);
        m.write32(TASK + HANDLER, first);
        ASSERT_TRUE(m.call(first));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{RECORDS + 14u * (n - 1)});
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{n});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read16(TASK + PORTRAIT_ENTRY), n);
        EXPECT_EQ(m.read32(TASK + HANDLER), HIGHLIGHT);
        EXPECT_EQ(s.count(UPDATE), 0);  // not drawn in its first pass
    }
}

// Variant byte 0 is the lit state and 1 the unlit one. One matching cursor is enough, and two on
// the same entry change nothing.
TEST(PortraitHighlight, LitWhileEitherCursorIsOnItsEntry) {
    struct Case {
        uint16_t entry, cursor_1, cursor_2;
        uint8_t want;
    };
    for (const Case& c : {Case{5, 5, 2, 0}, Case{5, 2, 5, 0}, Case{5, 5, 5, 0}, Case{5, 4, 6, 1}, Case{1, 0, 0, 1},
                          Case{10, 11, 13, 1}}) {
        SCOPED_TRACE(testing::Message() << c.entry << ": " << c.cursor_1 << ", " << c.cursor_2);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(TASK + 10, 0x0600);
        m.write16(TASK + PORTRAIT_ENTRY, c.entry);
        // Starts from the opposite of the wanted value, so the handler has to write the byte in
        // the lit and the unlit cases alike.
        m.write8(TASK + VARIANT_BYTE, c.want ^ 1);
        m.write16(SCENE + CURSOR_ENTRY_1, c.cursor_1);
        m.write16(SCENE + CURSOR_ENTRY_2, c.cursor_2);
        m.write32(TASK + HANDLER, HIGHLIGHT);
        ASSERT_TRUE(m.call(HIGHLIGHT));
        EXPECT_EQ(m.read8(TASK + VARIANT_BYTE), c.want);
        EXPECT_EQ(m.read32(TASK + HANDLER), HIGHLIGHT);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    }
}

// The later entry at portrait 10's handler store only installs the shared handler.
TEST(PortraitTask, Portrait10HandlerEntryStoresTheHandler) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write16(TASK + PORTRAIT_ENTRY, 0x7777);
    // The address is 0x20 bytes into portrait 10's set-up at 0x01FCDA, past the steps that set its
    // record, action and entry. The marker in the entry word therefore stays.
    ASSERT_TRUE(m.call(0x01FCFA));
    EXPECT_EQ(m.read32(TASK + HANDLER), HIGHLIGHT);
    EXPECT_EQ(m.read16(TASK + PORTRAIT_ENTRY), 0x7777);
    // Storing a handler address that is neither zero nor negative clears N, Z, V and C. The mask
    // leaves X out, as a 68000 move does not change it.
    EXPECT_EQ(ccr() & 0x0F, 0);
    EXPECT_TRUE(s.routines().empty());
}

}  // namespace
