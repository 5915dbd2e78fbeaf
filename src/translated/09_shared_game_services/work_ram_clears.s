| Work-RAM clears: the 256-byte block of game-wide bytes at $100000, and the 14,271 longs from
| the first task block at $100100 (task blocks, free ring, game globals), both with long stores
| of D0 = 0 under a DBRA count in D7.w. The word in front of the first is the two-character text
| of the card access prompt; entered as code it is TRAP #15. The first clear's immediate address
| holds, two bytes in, the words of ORI.B #0,(A0).

        .section .at_00E6BE,"ax"
at_00E6BE:
        .word   0x4e4f                          | text word, entered as code: TRAP #15
|@ decode 00E6BE "TRAP #15"

at_00E6C0:                                      | clear_task_blocks_low
        lea     0x100000.l,%a0                  | game_globals_block
|@ chosen 00E6C0 2 : LEA rather than MOVEA.L #imm, as long and as fast
        moveq   #0,%d0
|@ chosen 00E6C6 2 : MOVEQ #0 rather than CLR.L, as long; the store sets the flags either way
        move.w  #0x003f,%d7                     | 64 longs; the high word stays
at_00E6CC:                                      | loop head
        move.l  %d0,(%a0)+
        dbf     %d7,at_00E6CC
        rts

at_00E6D4:                                      | clear_game_work_ram
        lea     0x100100.l,%a0                  | the first task block
|@ chosen 00E6D4 2 : LEA rather than MOVEA.L #imm, as long and as fast
|@ inside 00E6D6 00E6D4
|@ decode 00E6D6 "ORI.B #$0,(A0)"
        moveq   #0,%d0
|@ chosen 00E6DA 2 : MOVEQ #0 rather than CLR.L, as long; the store sets the flags either way
        move.w  #0x37be,%d7                     | 14,271 longs
at_00E6E0:                                      | loop head
        move.l  %d0,(%a0)+
        dbf     %d7,at_00E6E0
        rts
