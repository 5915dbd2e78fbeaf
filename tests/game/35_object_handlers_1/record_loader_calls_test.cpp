// The constructors of the hopping, palette-effect, dropping, counter-reactive and scenery
// objects reach the record loader by a PC-relative JSR, not a BSR.W of the same length.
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
    const uint32_t call_sites[] = {0x013454, 0x0137EA, 0x01380A, 0x01382A,
                                   0x01384A, 0x013932, 0x013ABE, 0x013DC6};
    for (const uint32_t at : call_sites) {
        EXPECT_EQ(m.read16(at), JSR_PC) << std::hex << at;
        const auto displacement = static_cast<int16_t>(m.read16(at + 2));
        EXPECT_EQ(at + 2 + static_cast<uint32_t>(static_cast<int32_t>(displacement)), RECORD_LOADER)
            << std::hex << at;
    }
}

}  // namespace
