| actor_react_state_handler: for the frames that set_actor_flag_139 works out the actor shakes
| (the integer word of pos_x by one to one side and back, the side in bit 4 of +236, mirrored by
| facing_flags), is drawn, and +183 is marked when the related object's +231 picks a zero in
| actor_react_flag_table and +175 is zero; then the pending handler (+12) is resumed.
| actor_enter_react_state runs one ordinary frame first.

        .include "far_calls.inc"

        .section .at_06050C,"ax"
at_06050C:                                      | actor_enter_react_state
        jsr     0xea14.l                        | update_fighter_object
at_060512:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060518:
        move.l  #0x00060522,(%a4)               | actor_react_state_handler
at_06051E:
        rts
at_060520:
        nop
at_060522:                                      | actor_react_state_handler
        movea.l 156(%a4),%a3                    | related_object
at_060526:
        move.b  140(%a4),%d0
at_06052A:
        lsl.w   #8,%d0
at_06052C:
        move.b  226(%a4),%d0
at_060530:
        move.b  230(%a4),%d1
at_060534:
        move.b  231(%a3),%d2
at_060538:
        bsr_far 0x628e0, 0x60538                | set_actor_flag_139
at_06053C:
        move.l  #0x00060542,(%a4)
at_060542:                                      | actor_shake_frame_handler
        move.w  #0xffff,%d0
at_060546:
        bchg    #4,236(%a4)                     | the side of the shake
at_06054C:
        beq.s   at_060550
at_06054E:
        neg.w   %d0
at_060550:
        tst.b   88(%a4)                         | facing_flags
at_060554:
        beq.s   at_060558
at_060556:
        neg.w   %d0
at_060558:
        add.w   %d0,32(%a4)                     | pos_x, integer word
at_06055C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_060562:
        bsr.s   at_060586                       | actor_set_183_from_table
at_060564:
        cmpi.w  #2,16(%a3)                      | A3 as left before this handler
at_06056A:
        bne.s   at_060576
at_06056C:
        btst    #5,199(%a3)
at_060572:
        beq.s   at_060576
at_060574:
        bra.s   at_06057C
at_060576:
        subq.b  #1,139(%a4)                     | pause_frames
at_06057A:
        bgt.s   at_060584
at_06057C:
        clr.b   139(%a4)
at_060580:
        move.l  12(%a4),(%a4)                   | resume the pending handler
at_060584:
        rts

at_060586:                                      | actor_set_183_from_table
        movem.l %a3,-(%a7)
at_06058A:
        moveq   #0,%d0
at_06058C:
        movea.l 156(%a4),%a3
at_060590:
        move.b  231(%a3),%d0
at_060594:
        move.b  0x605ac-0x60596(%pc,%d0.w),%d0  | actor_react_flag_table
at_060598:
        bne.s   at_0605A6
at_06059A:
        tst.b   175(%a4)
at_06059E:
        bne.s   at_0605A6
at_0605A0:
        move.b  #1,183(%a4)
at_0605A6:
        movem.l (%a7)+,%a3
at_0605AA:
        rts
|@ words 06050C 4EB9 0000 EA14 4EB9 0003 1120 28BC 0006 0522 4E75 4E71
|@ inside 060510 06050C
|@ decode 060510 "ROXR.B #5,D4"
|@ inside 060514 060512
|@ decode 060514 "ORI.B #$20,D3"
|@ inside 06051C 060518
|@ decode 06051C "BTST D2,-(A2)"
|@ words 060522 266C 009C 102C 008C E148 102C 00E2 122C 00E6 142B 00E7
|@ decode 060538 "BSR.W $0628E0"
|@ inside 060524 060522
|@ decode 060524 "ORI.L #$102C008C,(A4)+"
|@ words 06053C 28BC 0006 0542 303C FFFF 086C 0004 00EC 6702 4440 4A2C 0058 6702 4440 D16C 0020
|@ words 06055C 4EB9 0000 24EE 6122 0C6B 0002 0010 660A 082B 0005 00C7 6702 6006
|@ words 060576 532C 008B 6E08 422C 008B 28AC 000C 4E75
|@ inside 060560 06055C
|@ decode 060560 "MOVE.L $6122(A6),(A2)+"
|@ inside 060566 060564
|@ decode 060566 "ORI.B #$10,D2"
|@ words 060586 48E7 0010 7000 266C 009C 102B 00E7 103B 0016 660C 4A2C 00AF 6606 197C 0001 00B7
|@ words 0605A6 4CDF 0800 4E75
|@ cycles 060594 14

|@ chosen 060548 1 ignored : the unused high byte of the bit number word
|@ chosen 0605A2 1 ignored : the unused high byte of the byte immediate word
