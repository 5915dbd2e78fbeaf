| call_in_rom2_bank_1: runs control_block_dispatch, whose data lies in bank 1 of program
| ROM 2, with that bank in the window at $200000, and puts bank 0 back afterwards. Each bank
| select writes the bank number to ROM_BANK_SELECT and reads the bank's identification word
| ROM_BANK_ID back until it shows that number, at most $2061 times; a bank that never shows
| ends in fatal_error_halt, which never returns. D0 is the try counter of both waits: every
| other register passes through to and back from the dispatcher untouched.
|
| The two waits are shaped like the request handlers' bank-0 waits: word branches, the bank
| register written with MOVE.W #n (a write only, no read first), the compare with CMPI.W.

        .section .at_00A3D4,"ax"
at_00A3D4:                                      | call_in_rom2_bank_1
        move.w  #0x2061,%d0                     | tries
at_00A3D8:                                      | loop head: bank 1
        subq.w  #1,%d0
at_00A3DA:
        bcc.w   at_00A3E4
at_00A3DE:                                      | call_in_rom2_bank_1_jump
        jmp     0xaace.l                        | fatal_error_halt
at_00A3E4:
        move.w  #1,0x2ffff0.l                   | ROM_BANK_SELECT: bank 1
at_00A3EC:
        cmpi.w  #1,0x200002.l                   | ROM_BANK_ID
at_00A3F4:
        bne.w   at_00A3D8
|@ words 00A3D4 303C 2061 5340 6400 0008 4EF9 0000 AACE
|@ words 00A3E4 33FC 0001 002F FFF0 0C79 0001 0020 0002 6600 FFE2
|@ decode 00A3D4 "MOVE.W #$2061,D0"
|@ decode 00A3D8 "SUBQ.W #1,D0"
|@ decode 00A3DA "BCC.W $00A3E4"
|@ decode 00A3DE "JMP $AACE.L"
|@ decode 00A3E4 "MOVE.W #$0001,$2FFFF0.L"
|@ decode 00A3EC "CMPI.W #$0001,$200002.L"
|@ decode 00A3F4 "BNE.W $00A3D8"
at_00A3F8:
        jsr     0x5a416.l                       | control_block_dispatch
|@ words 00A3F8 4EB9 0005 A416
|@ decode 00A3F8 "JSR $5A416.L"
|@ path 00A3D4 t n to exit = 94 7               | bank 1 shows at the first try
|@ path 00A3D8 t t to 00A3D8 = 64 5             | one try that does not show
|@ path 00A3D8 n to 00AACE = 28 3               | tries used up

at_00A3FE:                                      | back from the dispatcher: bank 0
        move.w  #0x2061,%d0                     | tries
at_00A402:                                      | select_bank_0_loop: loop head
        subq.w  #1,%d0
at_00A404:
        bcc.w   at_00A40E
at_00A408:
        jmp     0xaace.l                        | fatal_error_halt
at_00A40E:
        move.w  #0,0x2ffff0.l                   | ROM_BANK_SELECT: bank 0
at_00A416:
        cmpi.w  #0,0x200002.l                   | ROM_BANK_ID
at_00A41E:
        bne.w   at_00A402
at_00A422:
        rts
|@ words 00A3FE 303C 2061 5340 6400 0008 4EF9 0000 AACE
|@ words 00A40E 33FC 0000 002F FFF0 0C79 0000 0020 0002 6600 FFE2 4E75
|@ decode 00A404 "BCC.W $00A40E"
|@ decode 00A408 "JMP $AACE.L"
|@ decode 00A40E "MOVE.W #$0000,$2FFFF0.L"
|@ decode 00A416 "CMPI.W #$0000,$200002.L"
|@ decode 00A41E "BNE.W $00A402"
|@ decode 00A422 "RTS"
|@ path 00A3FE t n to exit = 90 7               | bank 0 shows at the first try
|@ path 00A402 t t to 00A402 = 64 5             | one try that does not show
|@ path 00A404 n to 00AACE = 24 2               | entered with the carry set
| The four bytes $00A424-$00A427 up to read_player_input_by_slot are not known: unplaced.
