// The object constructors of this part of the game reach the record loader by a PC-relative JSR,
// not a BSR.W of the same length; only the members of the fixed-shape constructor family
// (object_constructors_from_records.s and two in undulating_flier.s) call it by BSR.W.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

TEST(RecordLoaderCalls, ConstructorsCallTheLoaderByPcRelativeJsr) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    constexpr uint32_t JSR_PC = 0x4EBA, RECORD_LOADER = 0x0121C0;
    const uint32_t call_sites[] = {0x013454, 0x0137EA, 0x01380A, 0x01382A, 0x01384A, 0x013932,
                                   0x013ABE, 0x013DC6, 0x014080, 0x0140B6, 0x01415A, 0x014200,
                                   0x014348, 0x0143F8, 0x0144A8, 0x01457E, 0x0147BC, 0x01487E,
                                   0x014946, 0x0149B8, 0x014A14, 0x014A82, 0x014AB2, 0x014B60,
                                   0x014B86, 0x014CE2, 0x014D5C, 0x014DBA, 0x014F2C, 0x014F64,
                                   0x014F9C, 0x0155E0, 0x015696, 0x015842, 0x01586A, 0x015892,
                                   0x0158BA, 0x01597A, 0x01599E, 0x015A5C, 0x015A9E, 0x015C06,
                                   0x015C36, 0x015C66, 0x015C96, 0x015CC6, 0x015CFE};
    for (const uint32_t at : call_sites) {
        EXPECT_EQ(m.read16(at), JSR_PC) << std::hex << at;
        const auto displacement = static_cast<int16_t>(m.read16(at + 2));
        EXPECT_EQ(at + 2 + static_cast<uint32_t>(static_cast<int32_t>(displacement)), RECORD_LOADER)
            << std::hex << at;
    }
}

}  // namespace
