| Handler choice of an actor (A4) by hit code and move, from tables of program ROM 1:
| set_handler_by_hit_code takes hit_handler_table ($0684CC) through hit_class_table
| ($06845C) at 8 x type + (hit_code - $38) as a byte; react_to_hit_of_a3 records the hit of
| the object in A3, sets reaction_level 3 and does the same for A3's type and hit code with
| other_hit_handler_table ($0684EC), then clears reaction_class and stores the stance class;
| jump_by_hit_code_and_type jumps through the row of $03BDAC for the type and $03C024 unless
| action_code 27 meets a related object in reaction mode 7 or more; react_by_own_move steps
| the reaction counter and picks by the byte of $06A33A for its move index.
| The byte loads replace only the low byte of D0, so the high byte of the index sum stays.
        .section .at_05F808,"ax"
at_05F808:                                      | set_handler_by_hit_code
        moveq   #0,%d0
        move.b  180(%a4),%d0                    | hit_code
        subi.b  #0x38,%d0
        move.w  16(%a4),%d1                     | type
        lsl.w   #3,%d1
        add.w   %d1,%d0
        lea     0x6845c.l,%a0                   | hit_class_table
        move.b  0(%a0,%d0.w),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x684cc.l,%a0                   | hit_handler_table
        movea.l 0(%a0,%d0.w),%a0
        move.l  %a0,(%a4)                       | handler
        rts

        .section .at_05F838,"ax"
at_05F838:                                      | react_to_hit_of_a3
        .word   0x6100, (0x60166-0x5f83a)&0xffff | bsr.w actor_player_record_entry
at_05F83C:
        move.b  #3,140(%a4)                     | reaction_level
        moveq   #0,%d0
        move.b  180(%a3),%d0
        subi.b  #0x38,%d0
        move.w  16(%a3),%d1
        lsl.w   #3,%d1
        add.w   %d1,%d0
        lea     0x6845c.l,%a0                   | hit_class_table
        move.b  0(%a0,%d0.w),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x684ec.l,%a0                   | other_hit_handler_table
        movea.l 0(%a0,%d0.w),%a0
        move.l  %a0,(%a4)
        clr.b   226(%a4)                        | reaction_class
        .word   0x6100, (0x5fc90-0x5f874)&0xffff | bsr.w classify_actor_stance
at_05F876:
        move.b  %d6,227(%a4)                    | actor_situation
        rts

        .section .at_05F95E,"ax"
at_05F95E:                                      | jump_by_hit_code_and_type
        cmpi.b  #0x1b,231(%a4)                  | action_code
        bne.s   at_05F974
        movea.l 156(%a4),%a3                    | related_object
        cmpi.b  #7,230(%a3)                     | its reaction_mode
        bmi.s   at_05F974
        rts
at_05F974:
        moveq   #0,%d0
        move.b  180(%a4),%d0
        subi.w  #62,%d0
        move.w  16(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x3bdac.l,%a0
        movea.l 0(%a0,%d1.w),%a0                | the type's row
        move.b  0(%a0,%d0.w),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x3c024.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        jmp     (%a0)

        .section .at_05F9DA,"ax"
at_05F9DA:                                      | react_by_own_move
        movea.l 148(%a4),%a3                    | opponent_object
        .word   0x6100, (0x5fd80-0x5f9e0)&0xffff | bsr.w step_actor_reaction_by_move
at_05F9E2:
        bclr    #4,106(%a4)
        bset    #3,126(%a4)                     | anim_flags
        move.w  188(%a4),%d0                    | move_index
        lea     0x6a33a.l,%a0
        move.b  0(%a0,%d0.w),%d0
        bne.s   at_05FA04
        jmp     0x6a43e.l                       | handler_body_06a43e
at_05FA04:
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x6a366.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.l  %a0,(%a4)
        rts
|@ chosen 05F965 1 : the four bytes left open before $05F9A8 lie after the JMP, not after the RTS
|@ chosen 05F971 1 : (both branches to the table code)
|@ chosen 05F974 48 : (the table code placed right after the RTS)
|@ path 05F808 to exit = 144 14
|@ path 05F838 to exit = 18 1
|@ path 05F83C to exit = 178 16
|@ path 05F876 to exit = 28 2
|@ path 05F95E t to exit = 160 16
|@ path 05F95E n t to exit = 200 19
|@ path 05F95E n n to exit = 80 6
|@ path 05F9DA to exit = 34 2
|@ path 05F9E2 n to 05F9FE = 86 6
|@ path 05F9E2 t to exit = 154 12

|@ words 05F808 7000 102C 00B4 0400 0038 322C 0010 E749 D041 41F9
|@ words 05F81C 0006 845C 1030 0000 D040 D040 41F9 0006 84CC 2070
|@ words 05F830 0000 2888 4E75
|@ words 05F838 6100 092C 197C 0003 008C 7000 102B 00B4 0400 0038
|@ words 05F84C 322B 0010 E749 D041 41F9 0006 845C 1030 0000 D040
|@ words 05F860 D040 41F9 0006 84EC 2070 0000 2888 422C 00E2 6100
|@ words 05F874 041C 1946 00E3 4E75
|@ words 05F95E 0C2C 001B 00E7 660E 266C 009C 0C2B 0007 00E6 6B02
|@ words 05F972 4E75 7000 102C 00B4 0440 003E 322C 0010 D241 D241
|@ words 05F986 41F9 0003 BDAC 2070 1000 1030 0000 D040 D040 41F9
|@ words 05F99A 0003 C024 2070 0000 4ED0
|@ words 05F9DA 266C 0094 6100 03A0 08AC 0004 006A 08EC 0003 007E
|@ words 05F9EE 302C 00BC 41F9 0006 A33A 1030 0000 6606 4EF9 0006
|@ words 05FA02 A43E D040 D040 41F9 0006 A366 2070 0000 2888 4E75
|@ decode 05F838 "BSR.W $060166"
|@ decode 05F872 "BSR.W $05FC90"
|@ decode 05F9DE "BSR.W $05FD80"
|@ cycles 05F808 4
|@ cycles 05F80A 12
|@ cycles 05F80E 8
|@ cycles 05F812 12
|@ cycles 05F816 12
|@ cycles 05F818 4
|@ cycles 05F81A 12
|@ cycles 05F820 14
|@ cycles 05F824 4
|@ cycles 05F826 4
|@ cycles 05F828 12
|@ cycles 05F82E 18
|@ cycles 05F832 12
|@ cycles 05F834 16
|@ cycles 05F838 18
|@ cycles 05F83C 16
|@ cycles 05F842 4
|@ cycles 05F844 12
|@ cycles 05F848 8
|@ cycles 05F84C 12
|@ cycles 05F850 12
|@ cycles 05F852 4
|@ cycles 05F854 12
|@ cycles 05F85A 14
|@ cycles 05F85E 4
|@ cycles 05F860 4
|@ cycles 05F862 12
|@ cycles 05F868 18
|@ cycles 05F86C 12
|@ cycles 05F86E 16
|@ cycles 05F872 18
|@ cycles 05F876 12
|@ cycles 05F87A 16
|@ cycles 05F95E 16
|@ cycles 05F964 10 t
|@ cycles 05F964 8 n
|@ cycles 05F966 16
|@ cycles 05F96A 16
|@ cycles 05F970 10 t
|@ cycles 05F970 8 n
|@ cycles 05F972 16
|@ cycles 05F974 4
|@ cycles 05F976 12
|@ cycles 05F97A 8
|@ cycles 05F97E 12
|@ cycles 05F982 4
|@ cycles 05F984 4
|@ cycles 05F986 12
|@ cycles 05F98C 18
|@ cycles 05F990 14
|@ cycles 05F994 4
|@ cycles 05F996 4
|@ cycles 05F998 12
|@ cycles 05F99E 18
|@ cycles 05F9A2 8
|@ cycles 05F9DA 16
|@ cycles 05F9DE 18
|@ cycles 05F9E2 20
|@ cycles 05F9E8 20
|@ cycles 05F9EE 12
|@ cycles 05F9F2 12
|@ cycles 05F9F8 14
|@ cycles 05F9FC 10 t
|@ cycles 05F9FC 8 n
|@ cycles 05F9FE 12
|@ cycles 05FA04 4
|@ cycles 05FA06 4
|@ cycles 05FA08 12
|@ cycles 05FA0E 18
|@ cycles 05FA12 12
|@ cycles 05FA14 16

|@ chosen 05F810 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F83E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F84A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F96C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F9E4 1 ignored : the unused high byte of the bit number word
|@ chosen 05F9EA 1 ignored : the unused high byte of the bit number word
