| select_rom2_bank_1: one player object's boxes from the tables in bank 1 of program ROM 2.
| Bank 1 goes into the window at $200000 (ROM_BANK_SELECT written, ROM_BANK_ID read back, at
| most $2061 tries before fatal_error_screen), the row emitter and the group emitter run with
| their tables, and bank 0 comes back the same way. A card written with the label "COMP" in the
| slot (both detect bits of START_SELECT_STATUS low, the long at $800100) switches both tables
| to their other set. D1 gets the object's depth added before the row emitter; D0 is the try
| counter, then the masked status, then the bank-0 try counter.
|
| Three instructions have entries in their extension words: the LEA of the card row table, the
| ADD of the depth (which runs through the BSR and the group table's LEA as ORIs) and the
| status read of the group table choice.

        .section .at_002FCA,"ax"
at_002FCA:                                      | select_rom2_bank_1
        move.w  #0x2061,%d0                     | tries
at_002FCE:                                      | loop head: bank 1
        subq.w  #1,%d0
at_002FD0:
        bcc.w   at_002FDA
at_002FD4:
        jmp     0xaace.l                        | fatal_error_screen
at_002FDA:
        move.w  #1,0x2ffff0.l                   | ROM_BANK_SELECT: bank 1
at_002FE2:
        cmpi.w  #1,0x200002.l                   | ROM_BANK_ID
at_002FEA:
        bne.w   at_002FCE
|@ words 002FCA 303C 2061 5340 6400 0008 4EF9 0000 AACE
|@ words 002FDA 33FC 0001 002F FFF0 0C79 0001 0020 0002 6600 FFE2
|@ decode 002FCA "MOVE.W #$2061,D0" 8
|@ decode 002FCE "SUBQ.W #1,D0" 4
|@ decode 002FD0 "BCC.W $002FDA"
|@ cycles 002FD0 10 t
|@ cycles 002FD0 12 n
|@ decode 002FD4 "JMP $AACE.L" 12
|@ decode 002FDA "MOVE.W #$0001,$2FFFF0.L" 20
|@ decode 002FE2 "CMPI.W #$0001,$200002.L" 20
|@ decode 002FEA "BNE.W $002FCE"
|@ cycles 002FEA 10 t
|@ cycles 002FEA 12 n
|@ path 002FCE t t to 002FCE = 64 5             | a try that bank 1 does not confirm
|@ path 002FCE n to 00AACE = 28 3               | tries used up

at_002FEE:
        lea     0x201d58.l,%a2                  | row table
at_002FF4:
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
at_002FFA:
        andi.w  #0x0030,%d0                     | card detect bits
at_002FFE:
        bne.w   at_003016                       | not both low: no card
at_003002:
        cmpi.l  #0x434f4d50,0x800100.l          | "COMP"
at_00300C:
        bne.w   at_003016
at_003010:
        lea     0x200df0.l,%a2                  | row table for a "COMP" card
|@ words 002FEE 45F9 0020 1D58 1039 0038 0000 0240 0030 6600 0016
|@ words 003002 0CB9 434F 4D50 0080 0100 6600 0008 45F9 0020 0DF0
|@ decode 002FEE "LEA $201D58.L,A2" 12
|@ decode 002FF4 "MOVE.B $380000.L,D0" 16
|@ decode 002FFA "ANDI.W #$0030,D0" 8
|@ decode 002FFE "BNE.W $003016"
|@ cycles 002FFE 10 t
|@ cycles 002FFE 12 n
|@ decode 003002 "CMPI.L #$434F4D50,$800100.L" 28
|@ decode 00300C "BNE.W $003016"
|@ cycles 00300C 10 t
|@ cycles 00300C 12 n
|@ decode 003010 "LEA $200DF0.L,A2" 12
|@ inside 003012 003010
|@ decode 003012 "ORI.B #$F0,-(A0)" 18
|@ path 002FFA t to 003016 = 18 2               | slot empty
|@ path 002FFA n t to 003016 = 58 4             | a card of another label
|@ path 002FFA n n to 003016 = 72 5             | a "COMP" card
|@ path 003012 to 003016 = 18 1

at_003016:
        add.w   0x24(%a4),%d1                   | + the object's depth (pos_y)
at_00301A:
        bsr.w   0x3070                          | emit_table_piece_row
|@ words 003016 D26C 0024 6100 0054
|@ decode 003016 "ADD.W $24(A4),D1" 12
|@ decode 00301A "BSR.W $003070" 18
|@ inside 003018 003016
|@ decode 003018 "ORI.B #$00,-(A4)" 18
|@ path 002FCA t n t to exit = 150 12           | bank 1 at once, slot empty

at_00301E:                                      | back from the row emitter
        lea     0x201dc8.l,%a2                  | group table
|@ words 00301E 45F9 0020 1DC8
|@ decode 00301E "LEA $201DC8.L,A2" 12
|@ inside 00301C 00301A
|@ decode 00301C "ORI.W #$45F9,(A4)" 16
|@ inside 003020 00301E
|@ decode 003020 "ORI.B #$C8,-(A0)" 18
|@ path 003018 to 003024 = 52 3
at_003024:
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
at_00302A:
        andi.w  #0x0030,%d0
at_00302E:
        bne.w   at_003046
at_003032:
        cmpi.l  #0x434f4d50,0x800100.l          | "COMP"
at_00303C:
        bne.w   at_003046
at_003040:
        lea     0x200e60.l,%a2                  | group table for a "COMP" card
at_003046:
        bsr.w   0x3148                          | emit_table_piece_groups
|@ words 003024 1039 0038 0000 0240 0030 6600 0016
|@ words 003032 0CB9 434F 4D50 0080 0100 6600 0008 45F9 0020 0E60 6100 0100
|@ decode 003024 "MOVE.B $380000.L,D0" 16
|@ decode 00302A "ANDI.W #$0030,D0" 8
|@ decode 00302E "BNE.W $003046"
|@ cycles 00302E 10 t
|@ cycles 00302E 12 n
|@ decode 003032 "CMPI.L #$434F4D50,$800100.L" 28
|@ decode 00303C "BNE.W $003046"
|@ cycles 00303C 10 t
|@ cycles 00303C 12 n
|@ decode 003040 "LEA $200E60.L,A2" 12
|@ decode 003046 "BSR.W $003148" 18
|@ chosen 003046 4 : BSR.W of the two four-byte calls of 18 cycles (JSR $3148.W is the other)
|@ inside 003028 003024
|@ decode 003028 "ORI.B #$40,D0" 8
|@ decode 00302C "ORI.B #$00,$16(A0,D0.W)" 22
|@ inside 00302C 00302A
|@ path 003028 to 003032 = 30 2
|@ path 00302C to 003032 = 22 1
|@ path 00302A t to 003046 = 18 2               | slot empty
|@ path 00302A n t to 003046 = 58 4             | a card of another label
|@ path 00302A n n to 003046 = 72 5             | a "COMP" card
|@ path 00301E t to exit = 64 5                 | slot empty
|@ path 002FCA t n n n to exit = 204 15         | a "COMP" card
|@ path 00301E n n to exit = 118 8              | a "COMP" card

at_00304A:                                      | back from the group emitter: bank 0
        move.w  #0x2061,%d0                     | tries
at_00304E:                                      | loop head: bank 0
        subq.w  #1,%d0
at_003050:
        bcc.w   at_00305A
at_003054:
        jmp     0xaace.l                        | fatal_error_screen
at_00305A:
        move.w  #0,0x2ffff0.l                   | ROM_BANK_SELECT: bank 0
at_003062:
        cmpi.w  #0,0x200002.l                   | ROM_BANK_ID
at_00306A:
        bne.w   at_00304E
at_00306E:
        rts
|@ words 00304A 303C 2061 5340 6400 0008 4EF9 0000 AACE
|@ words 00305A 33FC 0000 002F FFF0 0C79 0000 0020 0002 6600 FFE2 4E75
|@ chosen 00305A 16 : the bank-0 select and compare as the bank-1 ones with 0 (a write only, no read first; 20 cycles each, ending where emit_table_piece_row starts)
|@ decode 00304A "MOVE.W #$2061,D0" 8
|@ decode 00304E "SUBQ.W #1,D0" 4
|@ decode 003050 "BCC.W $00305A"
|@ cycles 003050 10 t
|@ cycles 003050 12 n
|@ decode 003054 "JMP $AACE.L" 12
|@ decode 00305A "MOVE.W #$0000,$2FFFF0.L" 20
|@ decode 003062 "CMPI.W #$0000,$200002.L" 20
|@ decode 00306A "BNE.W $00304E"
|@ cycles 00306A 10 t
|@ cycles 00306A 12 n
|@ decode 00306E "RTS" 16
|@ path 00304E t t to 00304E = 64 5             | a try that bank 0 does not confirm
|@ path 00304E n to 00AACE = 28 3               | tries used up
|@ path 00304A t n to exit = 90 7               | bank 0 at once
