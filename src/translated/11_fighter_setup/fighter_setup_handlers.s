| fighter_1_setup_handler and fighter_2_setup_handler: the handlers of the fighter blocks $100400
| and $100500 until scene_phase reaches $11; on that pass they set the side's facing, links,
| player index and flags, create the shadow task (not in game mode 6), set the object up through
| init_fighter_object and clear the side's player_request_latch byte.
|
| The 16 bytes in front of the side-1 handler belong to the code before it; entered there, they
| run as the instructions below and join the handler's compare inside its operand words.

        .section .at_030CBE,"ax"
at_030CBE:
        .word   0x3935, 0x2830                  | MOVE.W $30(A5,D2.L),-(A4)
        .word   0x322d, 0x3238                  | MOVE.W $3238(A5),D1
        .word   0x2031, 0x303a                  | MOVE.L $3A(A1,D3.W),D0
        .word   0x3339, 0x0071                  | MOVE.W $710C2D.L,-(A1), its low address word the
                                                | opcode of the compare below
|@ words 030CBE 3935 2830 322D 3238 2031 303A 3339 0071
|@ decode 030CBE "MOVE.W $30(A5,D2.L),-(A4)" 18
|@ decode 030CC2 "MOVE.W $3238(A5),D1" 12
|@ decode 030CC6 "MOVE.L $3A(A1,D3.W),D0" 18
|@ decode 030CCA "MOVE.W $710C2D.L,-(A1)" 20
|@ inside 030CCE 030CCA
|@ chosen 030CC0 1 : scale bits of the index word, which the 68000 ignores
|@ chosen 030CC6 1 : scale bits of the index word, which the 68000 ignores

at_030CCE:                                      | fighter_1_setup_handler
        cmpi.b  #0x11,-0x2986(%a5)              | scene_phase
|@ words 030CCE 0C2D 0011 D67A
|@ cycles 030CCE 16
|@ inside 030CD0 030CCE
|@ decode 030CD0 "ORI.B #$7A,(A1)" 16
at_030CD4:
        .word   0x6704                          | beq.s at_030CDA, over a word nothing runs
|@ decode 030CD4 "BEQ.S $030CDA"
|@ cycles 030CD4 10 t
|@ cycles 030CD4 8 n
at_030CD6:
        rts
|@ words 030CD6 4E75
|@ cycles 030CD6 16
|@ path 030CCE n to exit = 40 3
|@ path 030CD4 n to exit = 24 2
|@ path 030CBE n to exit = 108 7

| The word at $030CD8 is never executed and is left unplaced.

        .section .at_030CDA,"ax"
at_030CDA:
        move.b  #0,88(%a4)                      | facing_flags
        move.b  #0,89(%a4)                      | facing_saved
        clr.b   132(%a4)
|@ words 030CDA 197C 0000 0058 197C 0000 0059 422C 0084
|@ cycles 030CDA 16
|@ cycles 030CE0 16
|@ cycles 030CE6 16
|@ chosen 030CDA 16 : which of the three zero stores is the four-byte CLR.B
|@ path 030CD4 t to 030CE0 = 26 2
at_030CEA:
        move.l  #0x100500,148(%a4)              | opponent_object := player_object_2
at_030CF2:
        move.l  #0x100600,152(%a4)              | partner_object := player_slot_block_3
|@ words 030CEA 297C 0010 0500 0094 297C 0010 0600 0098
|@ cycles 030CEA 24
|@ cycles 030CF2 24
|@ inside 030CF0 030CEA
|@ decode 030CF0 "ORI.L #$297C0010,(A4)" 28
|@ decode 030CF6 "ADDI.B #$98,D0" 8
at_030CFA:
        move.b  #0,136(%a4)                     | player_index
|@ words 030CFA 197C 0000 0088
|@ cycles 030CFA 16
|@ path 030CF6 to 030D00 = 24 2
|@ path 030CF0 to 030D00 = 52 3
at_030D00:
        move.b  -0x29dc(%a5),112(%a4)           | fighter_flags := fighter_flags_init_1
|@ words 030D00 196D D624 0070
|@ cycles 030D00 20
at_030D06:
        jsr     0x00fabA.l                      | set_fighter_side_flags
|@ words 030D06 4EB9 0000 FABA
|@ cycles 030D06 20
|@ path 030CCE t to exit = 178 10
|@ path 030CDA to exit = 152 8
|@ path 030D00 to exit = 40 2
at_030D0C:
        cmpi.w  #6,-0x3e30(%a5)                 | game_mode
|@ words 030D0C 0C6D 0006 C1D0
|@ cycles 030D0C 16
at_030D12:
        beq.s   at_030D26
|@ words 030D12 6712
|@ cycles 030D12 10 t
|@ cycles 030D12 8 n
        movea.l #0x0121f6,%a6                   | shadow_task
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x00126e.l                      | create_task
|@ words 030D14 2C7C 0001 21F6 3E3C 6000 2C0C 4EB9 0000 126E
|@ cycles 030D14 12
|@ cycles 030D1A 8
|@ cycles 030D1E 4
|@ cycles 030D20 20
|@ chosen 030D14 2 : MOVEA.L #imm,A6 against LEA abs.l,A6, both six bytes and 12 cycles
|@ path 030D12 n to exit = 52 5
|@ path 030D0C n to exit = 68 6
|@ path 030D0C t to exit = 72 7
at_030D26:
        moveq   #0,%d0
        move.w  -0x29e4(%a5),%d0                | selected_fighter_1
|@ words 030D26 7000 302D D61C
|@ cycles 030D26 4
|@ cycles 030D28 12
|@ path 030D26 to 030D2C = 16 2
at_030D2C:
        moveq   #0,%d7
        lea     0x30fac-0x30d30(%pc),%a1        | fighter_start_position_1
at_030D32:
        .word   0x6100, 0x007c                  | bsr.w init_fighter_object
|@ decode 030D32 "BSR.W $030DB0"
|@ words 030D2C 7E00 43FA 027C 6100 007C
|@ cycles 030D2C 4
|@ cycles 030D2E 8
|@ cycles 030D32 18
|@ path 030D2C to exit = 30 3
|@ path 030D26 to exit = 46 5
at_030D36:
        clr.b   0x0a88(%a5)                     | player_request_latch[0]
|@ words 030D36 422D 0A88
|@ cycles 030D36 16
at_030D3A:
        rts
|@ words 030D3A 4E75
|@ cycles 030D3A 16
|@ path 030D36 to exit = 32 2

at_030D3C:                                      | fighter_2_setup_handler
        cmpi.b  #0x11,-0x2986(%a5)              | scene_phase
|@ words 030D3C 0C2D 0011 D67A
|@ cycles 030D3C 16
|@ inside 030D40 030D3C
|@ decode 030D40 "ADD.W $6704(PC),D3" 12       | the word at $037446
at_030D42:
        .word   0x6704                          | beq.s at_030D48, over a word nothing runs
|@ decode 030D42 "BEQ.S $030D48"
|@ cycles 030D42 10 t
|@ cycles 030D42 8 n
at_030D44:
        rts
|@ words 030D44 4E75
|@ cycles 030D44 16
|@ path 030D3C n to exit = 40 3
|@ path 030D42 n to exit = 24 2
|@ path 030D40 to exit = 28 2

| The word at $030D46 is never executed and is left unplaced.

        .section .at_030D48,"ax"
at_030D48:
        move.b  #0x80,88(%a4)                   | facing_flags
        move.b  #0x80,89(%a4)                   | facing_saved
        move.b  #0x80,132(%a4)
|@ words 030D48 197C 0080 0058 197C 0080 0059 197C 0080 0084
|@ cycles 030D48 16
|@ cycles 030D4E 16
|@ cycles 030D54 16
at_030D5A:
        move.l  #0x100400,148(%a4)              | opponent_object := player_object_1
at_030D62:
        move.l  #0x100700,152(%a4)              | partner_object := player_slot_block_4
|@ words 030D5A 297C 0010 0400 0094 297C 0010 0700 0098
|@ cycles 030D5A 24
|@ cycles 030D62 24
at_030D6A:
        move.b  #1,136(%a4)                     | player_index
|@ words 030D6A 197C 0001 0088
|@ cycles 030D6A 16
at_030D70:
        move.b  -0x29db(%a5),112(%a4)           | fighter_flags := fighter_flags_init_2
|@ words 030D70 196D D625 0070
|@ cycles 030D70 20
at_030D76:
        jsr     0x00faba.l                      | set_fighter_side_flags
|@ words 030D76 4EB9 0000 FABA
|@ cycles 030D76 20
|@ path 030D3C t to exit = 178 10
|@ path 030D48 to exit = 152 8
at_030D7C:
        cmpi.w  #6,-0x3e30(%a5)                 | game_mode
|@ words 030D7C 0C6D 0006 C1D0
|@ cycles 030D7C 16
at_030D82:
        beq.s   at_030D96
|@ words 030D82 6712
|@ cycles 030D82 10 t
|@ cycles 030D82 8 n
        movea.l #0x0121f6,%a6                   | shadow_task
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x00126e.l                      | create_task
|@ words 030D84 2C7C 0001 21F6 3E3C 6000 2C0C 4EB9 0000 126E
|@ chosen 030D84 2 : MOVEA.L #imm,A6 against LEA abs.l,A6, both six bytes and 12 cycles
|@ path 030D82 n to exit = 52 5
|@ path 030D7C n to exit = 68 6
|@ path 030D7C t to exit = 72 7
at_030D96:
        moveq   #0,%d0
        move.w  -0x29e2(%a5),%d0                | selected_fighter_2
|@ words 030D96 7000 302D D61E
at_030D9C:
        lea     0x30fb4-0x30d9e(%pc),%a1        | fighter_start_position_2
        moveq   #2,%d7
at_030DA2:
        .word   0x610c                          | bsr.s init_fighter_object
|@ decode 030DA2 "BSR.S $030DB0"
|@ words 030D9C 43FA 0216 7E02 610C
|@ cycles 030D9C 8
|@ cycles 030DA0 4
|@ cycles 030DA2 18
|@ path 030D9C to exit = 30 3
|@ path 030D96 to exit = 46 5
at_030DA4:
        clr.b   0x0a89(%a5)                     | player_request_latch[1]
        rts
|@ words 030DA4 422D 0A89 4E75
|@ cycles 030DA4 16
|@ cycles 030DA8 16
|@ path 030DA4 to exit = 32 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 030CFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030D3E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030D4A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030D50 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030D56 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030D6C 1 ignored : the unused high byte of the byte immediate word
