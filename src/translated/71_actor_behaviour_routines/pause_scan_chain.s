| A pause chain that holds an object for TaskBlock.pause_frames frames: each frame it is drawn,
| its move table is scanned while bit 0 or 1 of +205 is set, and +183 is marked while +175 is
| zero; at the end (count out, or bit 5 of the related object's +236, or type 2 with bit 5 of
| +199) the pending handler (+12) is resumed.

        .include "far_calls.inc"

        .section .at_0602FA,"ax"
at_0602FA:                                      | actor_pause_scan_entry
        btst    #1,205(%a4)
at_060300:
        bne.s   at_06030A
at_060302:
        btst    #0,205(%a4)
at_060308:
        beq.s   at_060310
at_06030A:
        jsr     0x352cc.l                       | scan_move_table
at_060310:
        jsr     0x24ee.l                        | add_object_to_display_list
at_060316:
        tst.b   175(%a4)
at_06031A:
        bne.s   at_060322
at_06031C:
        move.b  #1,183(%a4)
at_060322:
        move.l  #0x00060332,(%a4)               | actor_react_state_handler_b
at_060328:
        ori.b   #0x80,206(%a4)
at_06032E:
        rts
|@ words 0602FA 082C 0001 00CD 6608 082C 0000 00CD 6706 4EB9 0003 52CC 4EB9 0000 24EE
|@ words 060316 4A2C 00AF 6606 197C 0001 00B7 28BC 0006 0332 002C 0080 00CE 4E75
|@ inside 0602FC 0602FA
|@ decode 0602FC "ORI.B #$CD,D1"
|@ inside 060304 060302
|@ decode 060304 "ORI.B #$CD,D0"
|@ inside 06030C 06030A
|@ decode 06030C "ORI.B #$CC,D3"
|@ inside 06030E 06030A
|@ decode 06030E "DBHI D4,$0651C9"
|@ cycles 06030E 10 t
|@ path 06030E n to 060316 = 20 2      | HI holds: 12 for the DBHI, 8 for ORI.B #$EE,D0
|@ path 06030E x to 060316 = 22 2      | the count runs out: 14 and 8
|@ decode 060312 "ORI.B #$EE,D0" 8

        .section .at_060332,"ax"
at_060332:                                      | actor_react_state_handler_b
        ori.b   #0x80,206(%a4)
at_060338:
        move.l  #0x0006033e,(%a4)
at_06033E:
        movea.l 148(%a4),%a3                    | the related object
at_060342:
        move.b  140(%a3),%d0
at_060346:
        lsl.w   #8,%d0
at_060348:
        move.b  226(%a3),%d0
at_06034C:
        move.b  230(%a3),%d1
at_060350:
        move.b  231(%a4),%d2
at_060354:
        bsr_far 0x628e0, 0x60354                | set_actor_flag_139
at_060358:
        move.l  #0x0006035e,(%a4)
at_06035E:                                      | actor_pause_scan_frame_handler
        movea.l 148(%a4),%a3
at_060362:
        btst    #1,205(%a4)
at_060368:
        bne.s   at_060372
at_06036A:
        btst    #0,205(%a4)
at_060370:
        beq.s   at_060378
at_060372:
        jsr     0x352cc.l                       | scan_move_table
at_060378:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06037E:
        tst.b   175(%a4)
at_060382:
        bne.s   at_06038A
at_060384:
        move.b  #1,183(%a4)
at_06038A:
        cmpi.w  #2,16(%a4)
at_060390:
        bne.s   at_06039A
at_060392:
        btst    #5,199(%a4)
at_060398:
        bne.s   at_0603AA
at_06039A:
        btst    #5,236(%a3)
at_0603A0:
        bne.s   at_0603AA
at_0603A2:
        subq.b  #1,139(%a4)                     | pause_frames
at_0603A6:
        ble.s   at_0603AA
at_0603A8:
        rts
at_0603AA:
        clr.b   139(%a4)
at_0603AE:
        bclr    #5,236(%a3)
at_0603B4:
        andi.b  #0x3f,206(%a4)
at_0603BA:
        move.l  12(%a4),(%a4)                   | resume the pending handler
at_0603BE:
        rts
|@ words 060332 002C 0080 00CE 28BC 0006 033E 266C 0094 102B 008C E148 102B 00E2 122B 00E6 142C 00E7
|@ decode 060354 "BSR.W $0628E0"
|@ words 060358 28BC 0006 035E 266C 0094 082C 0001 00CD 6608 082C 0000 00CD 6706
|@ words 060372 4EB9 0003 52CC 4EB9 0000 24EE 4A2C 00AF 6606 197C 0001 00B7
|@ words 06038A 0C6C 0002 0010 6608 082C 0005 00C7 6610 082B 0005 00EC 6608 532C 008B 6F02 4E75
|@ words 0603AA 422C 008B 08AB 0005 00EC 022C 003F 00CE 28AC 000C 4E75

|@ chosen 06032A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060334 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060364 1 ignored : the unused high byte of the bit number word
|@ chosen 06036C 1 ignored : the unused high byte of the bit number word
|@ chosen 060386 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060394 1 ignored : the unused high byte of the bit number word
|@ chosen 06039C 1 ignored : the unused high byte of the bit number word
|@ chosen 0603B0 1 ignored : the unused high byte of the bit number word
|@ chosen 0603B6 1 ignored : the unused high byte of the byte immediate word
