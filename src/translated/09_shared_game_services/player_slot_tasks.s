| start_player_slot_tasks and park_player_slot_tasks: ask for a handler switch of the four fixed
| player-slot blocks at the end of the task pass, to their set-up handlers or to
| task_idle_handler. Each block gets its handler as a long with bits 30 and 31 clear, which drops
| an earlier keep request, and then the switch bit (bit 7 of byte +12).

        .section .at_00E0CE,"ax"
at_00E0CE:                                      | start_player_slot_tasks
        lea     -0x7c00(%a5),%a3                | player_object_1
at_00E0D2:
        move.l  #0x00030cce,12(%a3)             | fighter_setup_side_1
|@ words 00E0CE 47ED 8400 277C 0003 0CCE 000C
at_00E0DA:
        bset    #7,12(%a3)
|@ words 00E0DA 08EB 0007 000C
|@ inside 00E0DC 00E0DA
|@ decode 00E0DC "ORI.B #$0C,D7"
at_00E0E0:
        lea     -0x7a00(%a5),%a3                | player_slot_block_3
at_00E0E4:
        move.l  #0x00031084,12(%a3)             | slot_block_3_setup
        bset    #7,12(%a3)
|@ words 00E0E0 47ED 8600 277C 0003 1084 000C 08EB 0007 000C
at_00E0F2:
        lea     -0x7b00(%a5),%a3                | player_object_2
        move.l  #0x00030d3c,12(%a3)             | fighter_setup_side_2
        bset    #7,12(%a3)
|@ words 00E0F2 47ED 8500 277C 0003 0D3C 000C 08EB 0007 000C
at_00E104:
        lea     -0x7900(%a5),%a3                | player_slot_block_4
at_00E108:
        move.l  #0x000310d2,12(%a3)             | slot_block_4_setup
        bset    #7,12(%a3)
        rts
|@ words 00E104 47ED 8700 277C 0003 10D2 000C 08EB 0007 000C 4E75

at_00E118:                                      | park_player_slot_tasks
        lea     -0x7c00(%a5),%a3
        move.l  #0x0000e162,12(%a3)             | task_idle_handler
        bset    #7,12(%a3)
|@ words 00E118 47ED 8400 277C 0000 E162 000C 08EB 0007 000C
at_00E12A:
        lea     -0x7a00(%a5),%a3
at_00E12E:
        move.l  #0x0000e162,12(%a3)
        bset    #7,12(%a3)
|@ words 00E12A 47ED 8600 277C 0000 E162 000C 08EB 0007 000C
at_00E13C:
        lea     -0x7b00(%a5),%a3
|@ words 00E13C 47ED 8500
|@ inside 00E13E 00E13C
|@ decode 00E13E "SBCD D0,D2"
at_00E140:
        move.l  #0x0000e162,12(%a3)
|@ words 00E140 277C 0000 E162 000C
at_00E148:
        bset    #7,12(%a3)
|@ words 00E148 08EB 0007 000C
|@ inside 00E14A 00E148
|@ decode 00E14A "ORI.B #$0C,D7"
at_00E14E:
        lea     -0x7900(%a5),%a3
        move.l  #0x0000e162,12(%a3)
        bset    #7,12(%a3)
        rts
|@ words 00E14E 47ED 8700 277C 0000 E162 000C 08EB 0007 000C 4E75

at_00E162:                                      | task_idle_handler
        rts
|@ words 00E162 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00E0EE 1 ignored : the unused high byte of the bit number word
|@ chosen 00E100 1 ignored : the unused high byte of the bit number word
|@ chosen 00E112 1 ignored : the unused high byte of the bit number word
|@ chosen 00E126 1 ignored : the unused high byte of the bit number word
|@ chosen 00E138 1 ignored : the unused high byte of the bit number word
|@ chosen 00E15C 1 ignored : the unused high byte of the bit number word
