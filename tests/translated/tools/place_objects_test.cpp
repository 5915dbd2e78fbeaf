// Placing assembled sources at their addresses: images, the map, and the placements that fail.
#include <gtest/gtest.h>

#include "common/code_reader.h"
#include "place_objects.h"

namespace {

// The name serves twice: as the stem of the object file and as the source name that the error
// texts quote.
tools::PlacedObject fixture(const char* name) {
    return tools::PlacedObject{std::string(MG_FIXTURE_DIR) + "/" + name + ".o", name};
}

struct Placed {
    bool ok;
    tools::RomImages images;
    std::string errors;
};

// The images go in without the init_images call that empty_images makes, so the $FF expected for
// unplaced bytes has to hold without any setup by the test. The capture must end before the next
// one starts, as googletest allows one stderr capture at a time.
Placed place(std::vector<tools::PlacedObject> objects) {
    Placed p;
    testing::internal::CaptureStderr();
    p.ok = tools::place_objects(MG_M68K_LD, objects, p.images);
    p.errors = testing::internal::GetCapturedStderr();
    return p;
}

// place_a covers the four bytes $1000 to $1003, so $1004 is the first address that must count as
// unplaced. The system byte is looked up by its offset in that image, not by a processor address.
TEST(PlaceObjects, PutsBytesAtTheirAddressesInBothImages) {
    Placed p = place({fixture("place_a"), fixture("place_sys")});
    ASSERT_TRUE(p.ok) << p.errors;
    EXPECT_EQ(tools::image_word(p.images, 0x1000), 0x7001);
    EXPECT_EQ(tools::image_word(p.images, 0x1002), 0x4E75);
    EXPECT_EQ(p.images.sys[0x400], 0x4E);
    EXPECT_TRUE(tools::is_placed(p.images, 0x1003));
    EXPECT_FALSE(tools::is_placed(p.images, 0x1004));
    EXPECT_EQ(tools::image_word(p.images, 0x1004), 0xFFFF) << "unplaced bytes read $FF";
    ASSERT_EQ(p.images.labels.size(), 1u);
    EXPECT_EQ(p.images.labels[0].name, "at_001000");
    EXPECT_EQ(p.images.labels[0].value, 0x1000u);
}

// Two sources may place the same address as long as the bytes are equal; one differing byte fails,
// as the place_b case shows.
TEST(PlaceObjects, TheSameBytesFromTwoSourcesAgree) {
    Placed p = place({fixture("place_a"), fixture("place_c")});
    EXPECT_TRUE(p.ok) << p.errors;
}

TEST(PlaceObjects, RefusesPlacementsThatCannotStand) {
    struct Case {
        std::vector<tools::PlacedObject> objects;
        const char* message;
    };
    // The clash is reported for a single byte: place_a's word $4E75 at $1002 puts $75 at $1003,
    // the address in the message.
    const Case cases[] = {
        {{fixture("place_a"), fixture("place_b")}, "$001003: place_b places $71 where place_a placed $75"},
        {{fixture("place_text")}, "place_text: bytes in section .text, which has no address"},
        {{fixture("place_ram")}, "does not lie inside one ROM area"},
    };
    for (const Case& c : cases) {
        Placed p = place(c.objects);
        EXPECT_FALSE(p.ok);
        EXPECT_NE(p.errors.find(c.message), std::string::npos) << p.errors;
    }
}

// The digits after .at_ are read as hexadecimal. The value 1000000 is one above $FFFFFF, the
// highest 24-bit address, and is refused.
TEST(PlaceObjects, SectionNamesGiveAddresses) {
    uint32_t a = 0;
    EXPECT_TRUE(tools::placed_section_address(".at_0011BC", a));
    EXPECT_EQ(a, 0x11BCu);
    EXPECT_FALSE(tools::placed_section_address(".text", a));
    EXPECT_FALSE(tools::placed_section_address(".at_1000000", a));
    EXPECT_FALSE(tools::placed_section_address(".at_zz", a));
}

}  // namespace
