// A few Z80 instructions, encoded by hand into a ROM image, for the test programs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// Writes machine code straight into a caller's ROM image through chained calls. Each instruction
// method hands its bytes to db, which stores them at pc, moves pc on and returns the same object,
// so a chain lays out consecutive code. Copies share the image but have their own pc.
enum Z80Reg : uint8_t { R_B = 0, R_C = 1, R_D = 2, R_E = 3, R_H = 4, R_L = 5, R_A = 7 };

struct Z80Asm {
    std::vector<uint8_t>& rom;
    uint16_t pc;

    Z80Asm& db(std::initializer_list<uint8_t> bytes) {
        // The image is never enlarged, so it must already reach past the last byte written.
        for (uint8_t b : bytes) rom[pc++] = b;
        return *this;
    }
    static uint8_t lo(uint16_t v) { return static_cast<uint8_t>(v); }
    static uint8_t hi(uint16_t v) { return static_cast<uint8_t>(v >> 8); }

    Z80Asm& ld_sp(uint16_t nn) { return db({0x31, lo(nn), hi(nn)}); }
    Z80Asm& ld_hl(uint16_t nn) { return db({0x21, lo(nn), hi(nn)}); }
    Z80Asm& ld_bc(uint16_t nn) { return db({0x01, lo(nn), hi(nn)}); }
    Z80Asm& ld_a(uint8_t n) { return db({0x3E, n}); }
    Z80Asm& ld_b(uint8_t n) { return db({0x06, n}); }
    Z80Asm& ld_a_from(uint16_t nn) { return db({0x3A, lo(nn), hi(nn)}); }
    Z80Asm& ld_to_a(uint16_t nn) { return db({0x32, lo(nn), hi(nn)}); }
    Z80Asm& inc_at_hl() { return db({0x34}); }
    Z80Asm& or_a() { return db({0xB7}); }
    Z80Asm& xor_a() { return db({0xAF}); }
    Z80Asm& out_a(uint8_t port) { return db({0xD3, port}); }
    Z80Asm& in_a(uint8_t port) { return db({0xDB, port}); }
    // The register code goes in bits 3 to 5: R_D gives 0x40 | 2 << 3 = 0x50.
    Z80Asm& in_r_c(Z80Reg r) { return db({0xED, static_cast<uint8_t>(0x40 | r << 3)}); }
    Z80Asm& push_af() { return db({0xF5}); }
    Z80Asm& pop_af() { return db({0xF1}); }
    Z80Asm& push_hl() { return db({0xE5}); }
    Z80Asm& pop_hl() { return db({0xE1}); }
    Z80Asm& im1() { return db({0xED, 0x56}); }
    Z80Asm& ei() { return db({0xFB}); }
    Z80Asm& di() { return db({0xF3}); }
    Z80Asm& halt() { return db({0x76}); }
    Z80Asm& ret() { return db({0xC9}); }
    Z80Asm& reti() { return db({0xED, 0x4D}); }
    Z80Asm& retn() { return db({0xED, 0x45}); }
    Z80Asm& jp(uint16_t nn) { return db({0xC3, lo(nn), hi(nn)}); }
    Z80Asm& jr_self() { return db({0x18, 0xFE}); }
    Z80Asm& jr_z(uint16_t target) { return db({0x28, rel(target)}); }
    Z80Asm& jr(uint16_t target) { return db({0x18, rel(target)}); }
    // Bank-0 YM2610 register write through ports 4 and 5.
    Z80Asm& ym_a(uint8_t reg, uint8_t value) { return ld_a(reg).out_a(4).ld_a(value).out_a(5); }
    // Bank-1 write through ports 6 and 7.
    Z80Asm& ym_b(uint8_t reg, uint8_t value) { return ld_a(reg).out_a(6).ld_a(value).out_a(7); }
    // Spins until the RAM byte at `flag` is non-zero.
    Z80Asm& wait_for(uint16_t flag) {
        // LD A,(nn) leaves the flags alone, so OR A is needed to set Z. With the loop at 0x10, the
        // jump sits at 0x14 and its offset is 0x10 - 0x16 = -6, stored as FA.
        uint16_t loop = pc;
        return ld_a_from(flag).or_a().jr_z(loop);
    }

    // Call it while pc is still at the jump's opcode: offsets count from the byte after the
    // two-byte jump. The target must lie within -128 to +127 of there, as the cast keeps only
    // eight bits.
    uint8_t rel(uint16_t target) const { return static_cast<uint8_t>(target - (pc + 2)); }
};
