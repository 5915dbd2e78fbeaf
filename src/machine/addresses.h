// The machine's device registers by name, for the decoders that serve them and for the tests
// that watch code reach them. A block decodes only a few address bits; these are the addresses
// the system's own code uses.
#pragma once

#include <cstdint>

// Video registers ($3C0000-$3DFFFF): address bits 1-3 select the register.
constexpr uint32_t VIDEO_BLOCK_MASK = 0xFE0000;
constexpr uint32_t VIDEO_REGISTERS = 0x3C0000;
constexpr uint32_t VRAM_ADDRESS = 0x3C0000;
constexpr uint32_t VRAM_DATA = 0x3C0002;  // the word at VRAM_ADDRESS, which then steps
constexpr uint32_t VRAM_MODULO = 0x3C0004;
constexpr uint32_t VIDEO_CONTROL = 0x3C0006;  // written: animation and timer mode; read: line counter
constexpr uint32_t TIMER_RELOAD_HIGH = 0x3C0008;
constexpr uint32_t TIMER_RELOAD_LOW = 0x3C000A;
constexpr uint32_t IRQ_ACKNOWLEDGE = 0x3C000C;

// I/O ports: blocks of 128 KB from $300000 (address & $FE0000), then the low address bit.
constexpr uint32_t IO_BLOCK_MASK = 0xFE0000;
constexpr uint32_t P1_INPUT = 0x300000;
constexpr uint32_t WATCHDOG_KICK = 0x300001;  // written
constexpr uint32_t DIP_SWITCHES = 0x300001;   // read
constexpr uint32_t SOUND_COMMAND = 0x320000;  // written
constexpr uint32_t SOUND_REPLY = 0x320000;    // read
constexpr uint32_t COIN_CALENDAR_STATUS = 0x320001;
constexpr uint32_t P2_INPUT = 0x340000;
constexpr uint32_t START_SELECT_STATUS = 0x380000;
constexpr uint32_t INPUT_SELECT = 0x380001;
constexpr uint32_t CARD_BANK_SELECT = 0x380011;
constexpr uint32_t SLOT_SELECT = 0x380021;
constexpr uint32_t COIN_OUTPUT_1 = 0x380031;
constexpr uint32_t COIN_OUTPUT_2 = 0x380041;
constexpr uint32_t CALENDAR_CONTROL = 0x380051;  // decoded as address & $7F = $51
constexpr uint32_t SYSTEM_LATCHES = 0x3A0000;

// System latches: latch L is set by a byte write to $3A0001 + 2L and cleared at $3A0011 + 2L.
constexpr uint32_t SYSTEM_LATCH_0_SET = 0x3A0001;
constexpr uint32_t SYSTEM_LATCH_0_CLEAR = 0x3A0011;
constexpr uint32_t VECTORS_FROM_SYSTEM = 0x3A0003;
constexpr uint32_t VECTORS_FROM_CARTRIDGE = 0x3A0013;
constexpr uint32_t CARD_UNLOCK_1 = 0x3A0005;
constexpr uint32_t CARD_LOCK_1 = 0x3A0015;
constexpr uint32_t CARD_LOCK_2 = 0x3A0007;
constexpr uint32_t CARD_UNLOCK_2 = 0x3A0017;
constexpr uint32_t SYSTEM_LATCH_4_CLEAR = 0x3A0019;
constexpr uint32_t SOURCES_FROM_SYSTEM = 0x3A000B;  // the system's fix layer and sound ROM
constexpr uint32_t SOURCES_FROM_CARTRIDGE = 0x3A001B;
constexpr uint32_t BACKUP_RAM_LOCK = 0x3A000D;
constexpr uint32_t BACKUP_RAM_UNLOCK = 0x3A001D;
constexpr uint32_t PALETTE_BANK_1_SELECT = 0x3A000F;
constexpr uint32_t PALETTE_BANK_0_SELECT = 0x3A001F;
