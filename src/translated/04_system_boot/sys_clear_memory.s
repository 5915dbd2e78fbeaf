| sys_clear_memory: with a cartridge slot in use the power-on sequence ends here. Work RAM (the
| system stack and variables included), both palette banks and the whole video RAM are cleared,
| then sys_init_system_variables sets the first variables and the RTS of the input-block reset
| enters the state dispatch at $C11142. Nothing of the stack survives, so nothing returns here.
|
| sys_init_system_variables sits between the clear's first jump and its set-up; its tail, the
| message-list reset and that call, lies behind the clear's last branch.

        .section .at_C11028,"ax"
        .set    sys_clear_text_layer, at_C11028 + (0xc1835e - 0xc11028)
        .set    sys_reset_input_blocks, at_C11028 + (0xc18462 - 0xc11028)
at_C11028:                                      | sys_clear_memory
        bra.w   at_C11038
|@ words C11028 6000 000E
|@ cycles C11028 10

at_C1102C:                                      | sys_init_system_variables
        move.w  0xc00400.l,0xa82(%a5)           | arcade_mode := system type, region_code := region
|@ words C1102C 3B79 00C0 0400 0A82
|@ cycles C1102C 24
at_C11034:
        bra.w   at_C11136
|@ words C11034 6000 0100
|@ cycles C11034 10

at_C11038:
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        lea     0x110000.l,%a0                  | the top of work RAM
        move.w  #0x1ff,%d7
|@ words C11038 7000 7200 7400 7600 41F9 0011 0000 3E3C 01FF
|@ cycles C11038 4
|@ cycles C11040 12
|@ cycles C11046 8
at_C1104A:                                      | 512 passes of 128 bytes
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbf     %d7,at_C1104A
|@ words C1104A 13C0 0030 0001 48E0 F000 48E0 F000 48E0 F000 48E0 F000
|@ words C11060 48E0 F000 48E0 F000 48E0 F000 48E0 F000 51CF FFD8
|@ cycles C1104A 16
|@ cycles C11050 40
|@ cycles C11070 10 t
|@ cycles C11070 14 x
        move.b  %d0,0x3a000f.l                  | PALETTE_BANK_1_SELECT
        lea     0x402000.l,%a0
        move.w  #0x7f,%d7
|@ words C11074 13C0 003A 000F 41F9 0040 2000 3E3C 007F
at_C11084:                                      | 128 passes of 64 bytes; too short to need a kick
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbf     %d7,at_C11084
|@ words C11084 48E0 F000 48E0 F000 48E0 F000 48E0 F000 51CF FFEE
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  %d0,0x3a001f.l                  | PALETTE_BANK_0_SELECT
        lea     0x402000.l,%a0
        move.w  #0x7f,%d7
|@ words C11098 13C0 0030 0001 13C0 003A 001F 41F9 0040 2000 3E3C 007F
at_C110AE:
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbf     %d7,at_C110AE
|@ words C110AE 48E0 F000 48E0 F000 48E0 F000 48E0 F000 51CF FFEE
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
|@ words C110C2 13C0 0030 0001
at_C110C8:
        jsr     sys_clear_text_layer(%pc)       | leaves D0.w = $0020, D1.w = $FFFF, VRAM at $7020
|@ words C110C8 4EBA 7294
|@ cycles C110C8 18
|@ decode C110C8 "JSR $7294(PC)" 18
at_C110CC:
        lea     0x3c0002.l,%a1                  | VRAM_DATA
        move.w  #1,2(%a1)                       | VRAM_MODULO
        move.w  %d0,(%a1)
        ori.b   #0xff,%d1
        move.w  #0x5f3,%d7
|@ words C110CC 43F9 003C 0002 337C 0001 0002 3280 0001 00FF 3E3C 05F3
|@ cycles C110CC 12
|@ cycles C110D2 16
|@ cycles C110D8 8
|@ cycles C110DA 8
|@ cycles C110DE 8
at_C110E2:                                      | 1,524 passes of 16 words, D1's halves in turn
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
at_C110FC:                                      | before the 6th word
        move.w  %d1,(%a1)
        swap    %d1
at_C11100:                                      | before the 7th word
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        move.w  %d1,(%a1)
        swap    %d1
        dbf     %d7,at_C110E2
|@ words C110E2 13C0 0030 0001 3281 4841 3281 4841 3281 4841 3281 4841 3281 4841
|@ words C110FC 3281 4841 3281 4841 3281 4841 3281 4841 3281 4841 3281 4841 3281 4841
|@ words C11118 3281 4841 3281 4841 3281 4841 3281 4841 51CF FFB8
|@ cycles C110E8 8
|@ cycles C110EA 4
|@ cycles C11128 10 t
|@ cycles C11128 14 x
        jsr     0xc1839a.l                      | sys_clear_sprites
|@ words C1112C 4EB9 00C1 839A
|@ cycles C1112C 20
at_C11132:
        bra.w   at_C1102C                       | sys_init_system_variables
|@ words C11132 6000 FEF8
|@ cycles C11132 10

at_C11136:
        move.l  #0x10ff00,0xabe(%a5)            | message_list_end := message_list
|@ words C11136 2B7C 0010 FF00 0ABE
|@ cycles C11136 24
at_C1113E:
        jsr     sys_reset_input_blocks(%pc)     | returns into sys_dispatch_state
|@ words C1113E 4EBA 7322
|@ cycles C1113E 18
|@ decode C1113E "JSR $7322(PC)" 18

| Paths of each block.
|@ path C11028 to C1104A = 46 7
|@ path C1104A t to C1104A = 346 10
|@ path C1104A x to C11084 = 386 13
|@ path C11084 t to C11084 = 170 5
|@ path C11084 x to C110AE = 226 9
|@ path C110AE t to C110AE = 170 5
|@ path C110AE x to exit = 208 7
|@ path C110C8 to exit = 18 1
|@ path C110CC to C110E2 = 52 5
|@ path C110E2 t to C110E2 = 218 34
|@ path C110E2 x to exit = 242 35
|@ path C110FC t to C110E2 = 142 23
|@ path C110FC x to exit = 166 24
|@ path C11100 t to C110E2 = 130 21
|@ path C11100 x to exit = 154 22
|@ path C11132 to exit = 86 5
|@ path C1102C to exit = 76 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C110DC 1 ignored : the unused high byte of the byte immediate word
