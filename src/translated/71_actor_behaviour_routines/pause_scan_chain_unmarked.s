| The twin of the pause chain with the move scan, without the +183 marking.

        .include "far_calls.inc"

        .section .at_0603C2,"ax"
at_0603C2:                                      | actor_pause_scan_entry_b
        btst    #1,205(%a4)
at_0603C8:
        bne.s   at_0603D2
at_0603CA:
        btst    #0,205(%a4)
at_0603D0:
        beq.s   at_0603D8
at_0603D2:
        jsr     0x352cc.l                       | scan_move_table
at_0603D8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0603DE:
        move.l  #0x000603ec,(%a4)               | actor_pause_state_b
at_0603E4:
        ori.b   #0x80,206(%a4)
at_0603EA:
        rts
at_0603EC:                                      | actor_pause_state_b
        ori.b   #0x80,206(%a4)
at_0603F2:
        move.l  #0x000603f8,(%a4)
at_0603F8:
        movea.l 148(%a4),%a3                    | the related object
at_0603FC:
        move.b  140(%a3),%d0
at_060400:
        lsl.w   #8,%d0
at_060402:
        move.b  226(%a3),%d0
at_060406:
        move.b  230(%a3),%d1
at_06040A:
        move.b  231(%a4),%d2
at_06040E:
        bsr_far 0x628e0, 0x6040e                | set_actor_flag_139
at_060412:
        move.l  #0x00060418,(%a4)
at_060418:                                      | actor_pause_scan_frame_handler_b
        movea.l 148(%a4),%a3
at_06041C:
        btst    #1,205(%a4)
at_060422:
        bne.s   at_06042C
at_060424:
        btst    #0,205(%a4)
at_06042A:
        beq.s   at_060432
at_06042C:
        jsr     0x352cc.l                       | scan_move_table
at_060432:
        jsr     0x24ee.l                        | add_object_to_display_list
at_060438:
        cmpi.w  #2,16(%a4)
at_06043E:
        bne.s   at_060448
at_060440:
        btst    #5,199(%a4)
at_060446:
        bne.s   at_060458
at_060448:
        btst    #5,236(%a3)
at_06044E:
        bne.s   at_060458
at_060450:
        subq.b  #1,139(%a4)                     | pause_frames
at_060454:
        ble.s   at_060458
at_060456:
        rts
at_060458:
        clr.b   139(%a4)
at_06045C:
        bclr    #5,236(%a3)
at_060462:
        andi.b  #0x3f,206(%a4)
at_060468:
        move.l  12(%a4),(%a4)                   | resume the pending handler
at_06046C:
        rts
|@ words 0603C2 082C 0001 00CD 6608 082C 0000 00CD 6706 4EB9 0003 52CC 4EB9 0000 24EE
|@ words 0603DE 28BC 0006 03EC 002C 0080 00CE 4E75 002C 0080 00CE 28BC 0006 03F8
|@ words 0603F8 266C 0094 102B 008C E148 102B 00E2 122B 00E6 142C 00E7
|@ decode 06040E "BSR.W $0628E0"
|@ words 060412 28BC 0006 0418 266C 0094 082C 0001 00CD 6608 082C 0000 00CD 6706
|@ words 06042C 4EB9 0003 52CC 4EB9 0000 24EE 0C6C 0002 0010 6608 082C 0005 00C7 6610
|@ words 060448 082B 0005 00EC 6608 532C 008B 6F02 4E75
|@ words 060458 422C 008B 08AB 0005 00EC 022C 003F 00CE 28AC 000C 4E75
|@ inside 060410 06040E
|@ decode 060410 "MOVE.L (A0),(A2)+" 20
|@ inside 060436 060432
|@ decode 060436 "MOVE.L $C6C(A6),(A2)+" 24
|@ decode 06043A "ORI.B #$10,D2"

|@ chosen 0603C4 1 ignored : the unused high byte of the bit number word
|@ chosen 0603CC 1 ignored : the unused high byte of the bit number word
|@ chosen 0603E6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0603EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06041E 1 ignored : the unused high byte of the bit number word
|@ chosen 060426 1 ignored : the unused high byte of the bit number word
|@ chosen 06044A 1 ignored : the unused high byte of the bit number word
|@ chosen 06045E 1 ignored : the unused high byte of the bit number word
|@ chosen 060464 1 ignored : the unused high byte of the byte immediate word
