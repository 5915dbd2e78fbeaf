| check_tool_card ($02FFAC): loads the two tool palettes and compares the card header at
| $800100 with "PATTERN TIME"; a tool card goes to time_tool_screen_setup, any other card gets
| the two-row message and format_tool_card ($03001E), which waits for player 2's A+B+C+D, writes
| the header and falls into fill_card_data_area ($03004C): 20 blocks of 1,025 runs of 16 longs
| of $00FF00FF from $808000, between the card-write latches.

        .section .at_02FFAC,"ax"
at_02FFAC:                                      | check_tool_card
        lea     0x30c7e-0x2ffae(%pc),%a0        | the tool palettes
        lea     0x400000.l,%a1                  | PALETTE_RAM
        moveq   #15,%d0
at_02FFB8:
        move.l  (%a0)+,(%a1)+
at_02FFBA:
        dbf     %d0,at_02FFB8
        lea     0x800100.l,%a0                  | the card header
        cmpi.w  #0x5041,(%a0)+                  | "PA"
at_02FFC8:
        bne.w   at_02FFFC
at_02FFCC:
        cmpi.w  #0x5454,(%a0)+                  | "TT"
at_02FFD0:
        bne.w   at_02FFFC
        cmpi.w  #0x4552,(%a0)+                  | "ER"
at_02FFD8:
        bne.w   at_02FFFC
        cmpi.w  #0x4e20,(%a0)+                  | "N "
at_02FFE0:
        bne.w   at_02FFFC
        cmpi.w  #0x5449,(%a0)+                  | "TI"
at_02FFE8:
        bne.w   at_02FFFC
        cmpi.w  #0x4d45,(%a0)+                  | "ME"
at_02FFF0:
        bne.w   at_02FFFC
at_02FFF4:
        move.l  #0x30094,(%a4)                  | a tool card: time_tool_screen_setup
        rts
at_02FFFC:                                      | any other card: the message
        move.w  #0x200,%d0
at_030000:
        move.w  #0x23,%d1
at_030004:
        move.w  #1,%d2
at_030008:
        move.w  #0x7058,%d3
at_03000C:
        lea     0x30a96-0x3000e(%pc),%a0
at_030010:
        nop
at_030012:
        jsr     0x1686.l                        | queue_text
at_030018:
        move.l  #0x3001e,(%a4)
at_03001E:                                      | format_tool_card
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
at_030022:
        andi.w  #0xf0,%d0
at_030026:
        cmpi.w  #0xf0,%d0
at_03002A:
        beq.w   at_030030
at_03002E:
        rts
at_030030:
        .word   0x6100, (0x305d4-0x30032)&0xffff | bsr.w unlock_card_writes
at_030034:
        lea     0x800100.l,%a0
at_03003A:
        move.l  #0x50415454,(%a0)+              | "PATTERN TIME"
at_030040:
        move.l  #0x45524e20,(%a0)+
at_030046:
        move.l  #0x54494d45,(%a0)+
at_03004C:                                      | fill_card_data_area
        lea     0x808000.l,%a0
at_030052:
        move.l  #0xff00ff,%d0
at_030058:
        moveq   #19,%d7                         | 20 blocks
at_03005A:
        move.w  #0x400,%d6                      | of 1,025 runs
at_03005E:
        move.l  %d0,(%a0)+
at_030060:
        move.l  %d0,(%a0)+
at_030062:
        move.l  %d0,(%a0)+
at_030064:
        move.l  %d0,(%a0)+
at_030066:
        move.l  %d0,(%a0)+
at_030068:
        move.l  %d0,(%a0)+
at_03006A:
        move.l  %d0,(%a0)+
at_03006C:
        move.l  %d0,(%a0)+
at_03006E:
        move.l  %d0,(%a0)+
at_030070:
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
at_03007C:
        move.l  %d0,(%a0)+
at_03007E:
        dbf     %d6,at_03005E
at_030082:
        dbf     %d7,at_03005A
at_030086:
        .word   0x6100, (0x305e6-0x30088)&0xffff | bsr.w lock_card_writes
at_03008A:
        nop
at_03008C:
        move.l  #0x30094,(%a4)                  | time_tool_screen_setup
at_030092:
        rts

|@ words 02FFAC 41FA 0CD0 43F9 0040 0000 700F 22D8 51C8 FFFC 41F9 0080 0100 0C58 5041 6600 0032
|@ words 02FFCC 0C58 5454 6600 002A 0C58 4552 6600 0022 0C58 4E20 6600 001A 0C58 5449 6600 0012
|@ words 02FFEC 0C58 4D45 6600 000A 28BC 0003 0094 4E75 303C 0200 323C 0023 343C 0001 363C 7058
|@ words 03000C 41FA 0A88 4E71 4EB9 0000 1686 28BC 0003 001E 102D 7D9C 0240 00F0 0C40 00F0 6700
|@ words 03002C 0004 4E75 6100 05A2 41F9 0080 0100 20FC 5041 5454 20FC 4552 4E20 20FC 5449 4D45
|@ words 03004C 41F9 0080 8000 203C 00FF 00FF 7E13 3C3C 0400 20C0 20C0 20C0 20C0 20C0 20C0 20C0
|@ words 03006C 20C0 20C0 20C0 20C0 20C0 20C0 20C0 20C0 20C0 51CE FFDE 51CF FFD6 6100 055E 4E71
|@ words 03008C 28BC 0003 0094 4E75
|@ path 02FFAC to 02FFB8 = 24 3
|@ cycles 02FFB8 20
|@ path 02FFBA t to 02FFB8 = 10 1
|@ path 02FFBA x to 02FFC8 = 38 3
|@ path 02FFC8 t to 02FFFC = 10 1
|@ path 02FFC8 n to 02FFD0 = 24 2
|@ path 02FFD0 n to 02FFD8 = 24 2
|@ path 02FFD8 n to 02FFE0 = 24 2
|@ path 02FFE0 n to 02FFE8 = 24 2
|@ path 02FFE8 n to 02FFF0 = 24 2
|@ path 02FFF0 n to 02FFFA = 32 2
|@ path 02FFF4 to exit = 36 2
|@ path 02FFFC to exit = 64 7
|@ path 030000 to exit = 56 6
|@ path 030004 to exit = 48 5
|@ path 030008 to exit = 40 4
|@ path 03000C to exit = 32 3
|@ path 030010 to exit = 24 2
|@ path 030012 to exit = 20 1
|@ cycles 030018 20
|@ cycles 03001E 12
|@ path 030022 n to exit = 44 4
|@ path 030022 t to 030030 = 26 3
|@ path 030026 n to exit = 36 3
|@ path 030026 t to 030030 = 18 2
|@ path 03002A n to exit = 28 2
|@ path 03002A t to 030030 = 10 1
|@ path 03002E to exit = 16 1
|@ path 030030 to exit = 18 1
|@ path 030034 to 030040 = 32 2
|@ cycles 03003A 20
|@ cycles 030040 20
|@ cycles 030046 20
|@ cycles 03004C 12
|@ cycles 030052 12
|@ cycles 030058 4
|@ cycles 03005A 8
|@ path 03005E to 03007E = 192 16
|@ path 03007E t to 03005E = 10 1
|@ path 03007E x to 030082 = 14 1
|@ path 030082 t to 03005A = 10 1
|@ path 030082 x to 030086 = 14 1
|@ path 030086 to exit = 18 1
|@ path 03008A to exit = 40 3
|@ inside 02FFFE 02FFFC
|@ decode 02FFFE "ANDI.B #$3C,D0"
|@ decode 030002 "ORI.B #$3C,-(A3)"
|@ decode 030006 "ORI.B #$3C,D1"
|@ decode 03000A "MOVEQ #88,D0"
|@ path 02FFFE to exit = 70 7
|@ path 030002 to exit = 62 6
|@ path 030006 to exit = 44 5
|@ path 03000A to exit = 36 4
|@ inside 030014 030012
|@ decode 030014 "ORI.B #$86,D0"
|@ cycles 030014 8
|@ inside 030016 030012
|@ decode 030016 "MOVE.B D6,(A3)"
|@ cycles 030016 8
|@ inside 03001A 030018
|@ decode 03001A "ORI.B #$1E,D3"
|@ cycles 03001A 8
|@ inside 03002C 03002A
|@ decode 03002C "ORI.B #$75,D4"
|@ path 03002C to exit = 26 2
|@ inside 030032 030030
|@ decode 030032 "BCLR D2,-(A2)"
|@ cycles 030032 14
|@ inside 030036 030034
|@ decode 030036 "ORI.L #$010020FC,D0"
|@ decode 03003C "ADDQ.W #8,D1"
|@ decode 03003E "ADDQ.W #2,(A4)"
|@ path 030036 to 030040 = 32 3
|@ inside 030038 030034
|@ decode 030038 "BTST D0,D0"
|@ cycles 030038 6
|@ path 03003C to 030040 = 16 2
|@ inside 030050 03004C
|@ decode 030050 "OR.B D0,D0"
|@ cycles 030050 4
|@ inside 03005C 03005A
|@ decode 03005C "SUBI.B #$C0,D0"
|@ cycles 03005C 8
|@ inside 030088 030086
|@ decode 030088 "BCHG D2,(A6)+"
|@ cycles 030088 12
|@ inside 030090 03008C
|@ decode 030090 "ORI.L #$4E7541FA,(A4)"
|@ cycles 030090 28
|@ chosen 02FFB0 2 : the palette RAM's address loaded by a LEA from an absolute long; MOVEA.L #imm is as long and as fast
|@ chosen 02FFBE 2 : the card header's address loaded by a LEA from an absolute long, as above
|@ chosen 030026 2 : CMPI.W for the comparison with $F0; CMP.W with an immediate source is as long and as fast
|@ chosen 030034 2 : the card header's address loaded by a LEA from an absolute long, as above
|@ chosen 03008A 2 : the instruction that changes nothing, a NOP
|@ chosen 030010 2 : the instruction that changes nothing, a NOP
