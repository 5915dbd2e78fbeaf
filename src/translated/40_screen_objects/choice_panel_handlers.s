| The handler chain the four choice panels share. Each panel waits for the controller's
| choice_phase $FFDC, slides in for twelve passes and answers $FFE8, then marks itself in
| its display byte +112 while the controller's cursor is on its index; on $FFE6 the panel under
| the cursor flags itself chosen (+254) and starts its next action; on $FFE1 all panels slide out
| with their exit velocities for twelve passes, answer $FFE4 and end. A handler that installs
| its successor falls straight into it, so the successor's first step runs in the same pass.
        .section .at_02043E,"ax"
at_02043E:                                      | choice_panel_wait_start
        movea.w 10(%a4),%a3                     | the parent: the choice controller
|@ words 02043E 366C 000A
|@ cycles 02043E 12
at_020442:
        adda.l  #0x100000,%a3
|@ words 020442 D7FC 0010 0000
|@ cycles 020442 16
at_020448:
        cmpi.w  #0xffdc,130(%a3)                | choice_phase: start
|@ words 020448 0C6B FFDC 0082
|@ cycles 020448 16
|@ inside 02044C 020448
|@ decode 02044C "ORI.L #$67044E75,D2"
at_02044E:
        beq.s   at_020454
|@ words 02044E 6704
|@ cycles 02044E 10 t
|@ cycles 02044E 8 n
at_020450:
        rts                                     | not yet: neither moved nor shown
|@ words 020450 4E75
|@ cycles 020450 16
at_020452:
        nop                                     | skipped by the branch above
|@ cycles 020452 4
|@ chosen 020452 2 : a word that the branch skips; only its 4 cycles and lack of effect are known
at_020454:
        move.l  #0x2045a,(%a4)                  | handler: choice_panel_slide_in
|@ words 020454 28BC 0002 045A
|@ cycles 020454 20

at_02045A:                                      | choice_panel_slide_in
        subq.w  #1,22(%a4)                      | countdown: borrows on the twelfth pass
|@ words 02045A 536C 0016
|@ cycles 02045A 16
at_02045E:
        bcs.w   at_020470
|@ words 02045E 6500 0010
|@ cycles 02045E 10 t
|@ cycles 02045E 12 n
at_020462:
        jsr     0xe9f8.l                        | update_object: moves with the entry velocity
|@ words 020462 4EB9 0000 E9F8
|@ cycles 020462 20
at_020468:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 020468 4EB9 0000 24EE
|@ cycles 020468 20
at_02046E:
        rts
|@ words 02046E 4E75
|@ cycles 02046E 16
at_020470:
        movea.w 10(%a4),%a3
|@ words 020470 366C 000A
|@ cycles 020470 12
at_020474:
        adda.l  #0x100000,%a3
|@ words 020474 D7FC 0010 0000
|@ cycles 020474 16
at_02047A:
        move.w  #0xffe8,130(%a3)                | choice_phase: this panel is in place
|@ words 02047A 377C FFE8 0082
|@ cycles 02047A 16
at_020480:
        clr.l   52(%a4)                         | stop
|@ words 020480 42AC 0034
|@ cycles 020480 24
at_020484:
        clr.l   60(%a4)
|@ words 020484 42AC 003C
|@ cycles 020484 24
at_020488:
        move.l  #0x2048e,(%a4)                  | handler: choice_panel_follow_cursor
|@ words 020488 28BC 0002 048E
|@ cycles 020488 20

at_02048E:                                      | choice_panel_follow_cursor
        movea.w 10(%a4),%a3
|@ words 02048E 366C 000A
|@ cycles 02048E 12
at_020492:
        adda.l  #0x100000,%a3
|@ words 020492 D7FC 0010 0000
|@ cycles 020492 16
at_020498:
        move.w  128(%a3),%d0                    | choice_cursor
|@ words 020498 302B 0080
|@ cycles 020498 12
at_02049C:
        cmp.w   128(%a4),%d0                    | this panel's index
|@ words 02049C B06C 0080
|@ cycles 02049C 12
at_0204A0:
        beq.w   at_0204C0
|@ words 0204A0 6700 001E
|@ cycles 0204A0 10 t
|@ cycles 0204A0 12 n
|@ inside 0204A2 0204A0
|@ decode 0204A2 "ORI.B #$2C,(A6)+"
at_0204A4:
        clr.b   112(%a4)                        | not under the cursor: plain
|@ words 0204A4 422C 0070
|@ cycles 0204A4 16
|@ chosen 0204A4 2 : CLR.B for the plain display byte; SF.B has the same length and time, and the compare after it sets the flags
|@ inside 0204A6 0204A4
|@ decode 0204A6 "ORI.W #$0C6B,-$1A(A0,A7.L)"
at_0204A8:
        cmpi.w  #0xffe6,130(%a3)                | choice_phase: the choice is made
|@ words 0204A8 0C6B FFE6 0082
|@ cycles 0204A8 16
|@ inside 0204AC 0204A8
|@ decode 0204AC "ORI.L #$67000046,D2"
at_0204AE:
        beq.w   at_0204F6
|@ words 0204AE 6700 0046
|@ cycles 0204AE 10 t
|@ cycles 0204AE 12 n
|@ inside 0204B0 0204AE
|@ decode 0204B0 "ORI.W #$4EB9,D6"
at_0204B2:
        jsr     0xe9f8.l
|@ words 0204B2 4EB9 0000 E9F8
|@ cycles 0204B2 20
|@ decode 0204B4 "ORI.B #$F8,D0"
at_0204B8:
        jsr     0x24ee.l
|@ words 0204B8 4EB9 0000 24EE
|@ cycles 0204B8 20
at_0204BE:
        rts
|@ words 0204BE 4E75
|@ cycles 0204BE 16
at_0204C0:
        move.b  130(%a4),112(%a4)               | under the cursor: the highlight byte
|@ words 0204C0 196C 0082 0070
|@ cycles 0204C0 20
|@ inside 0204C4 0204C0
|@ decode 0204C4 "ORI.W #$0C6B,-$1A(A0,A7.L)"
at_0204C6:
        cmpi.w  #0xffe6,130(%a3)
|@ words 0204C6 0C6B FFE6 0082
|@ cycles 0204C6 16
|@ decode 0204CA "ORI.L #$67000010,D2"
at_0204CC:
        beq.w   at_0204DE
|@ words 0204CC 6700 0010
|@ cycles 0204CC 10 t
|@ cycles 0204CC 12 n
at_0204D0:
        jsr     0xe9f8.l
|@ words 0204D0 4EB9 0000 E9F8
|@ cycles 0204D0 20
at_0204D6:
        jsr     0x24ee.l
|@ words 0204D6 4EB9 0000 24EE
|@ cycles 0204D6 20
at_0204DC:
        rts
|@ words 0204DC 4E75
|@ cycles 0204DC 16
at_0204DE:
        move.w  #0xffff,254(%a4)                | this panel is the chosen one
|@ words 0204DE 397C FFFF 00FE
|@ cycles 0204DE 16
at_0204E4:
        move.w  96(%a4),%d0                     | its action, plus one
|@ words 0204E4 302C 0060
|@ cycles 0204E4 12
at_0204E8:
        addq.w  #1,%d0
|@ words 0204E8 5240
|@ cycles 0204E8 4
at_0204EA:
        bset    #6,127(%a4)
|@ words 0204EA 08EC 0006 007F
|@ cycles 0204EA 20
|@ chosen 0204EA 4 : BSET #6 for the flag bit; ORI.B #$40 has the same length and time
|@ inside 0204EC 0204EA
|@ decode 0204EC "ORI.B #$7F,D6"
at_0204F0:
        jsr     0xe9dc.l                        | set_object_action
|@ words 0204F0 4EB9 0000 E9DC
|@ cycles 0204F0 20
at_0204F6:
        move.l  #0x204fc,(%a4)                  | handler: choice_panel_wait_exit
|@ words 0204F6 28BC 0002 04FC
|@ cycles 0204F6 20

at_0204FC:                                      | choice_panel_wait_exit
        movea.w 10(%a4),%a3
|@ words 0204FC 366C 000A
|@ cycles 0204FC 12
at_020500:
        adda.l  #0x100000,%a3
|@ words 020500 D7FC 0010 0000
|@ cycles 020500 16
|@ inside 020502 020500
|@ decode 020502 "ORI.B #0,(A0)"
at_020506:
        cmpi.w  #0xffe1,130(%a3)                | choice_phase: leave
|@ words 020506 0C6B FFE1 0082
|@ cycles 020506 16
|@ inside 02050A 020506
|@ decode 02050A "ORI.L #$67000010,D2"
at_02050C:
        beq.w   at_02051E
|@ words 02050C 6700 0010
|@ cycles 02050C 10 t
|@ cycles 02050C 12 n
at_020510:
        jsr     0xe9f8.l
|@ words 020510 4EB9 0000 E9F8
|@ cycles 020510 20
at_020516:
        jsr     0x24ee.l
|@ words 020516 4EB9 0000 24EE
|@ cycles 020516 20
|@ inside 020518 020516
|@ decode 020518 "ORI.B #$EE,D0"
at_02051C:
        rts
|@ words 02051C 4E75
|@ cycles 02051C 16
at_02051E:
        move.l  132(%a4),52(%a4)                | the exit velocities
|@ words 02051E 296C 0084 0034
|@ cycles 02051E 28
at_020524:
        move.l  136(%a4),60(%a4)
|@ words 020524 296C 0088 003C
|@ cycles 020524 28
at_02052A:
        move.w  #11,22(%a4)                     | countdown for the slide-out
|@ words 02052A 397C 000B 0016
|@ cycles 02052A 16
at_020530:
        move.l  #0x20536,(%a4)                  | handler: choice_panel_slide_out
|@ words 020530 28BC 0002 0536
|@ cycles 020530 20

at_020536:                                      | choice_panel_slide_out
        subq.w  #1,22(%a4)
|@ words 020536 536C 0016
|@ cycles 020536 16
at_02053A:
        .word   0x6400, 0x20554-0x2053c         | bcc.w: still leaving, to the display step
|@ words 02053A 6400 0018
|@ decode 02053A "BCC.W $020554"
|@ cycles 02053A 10 t
|@ cycles 02053A 12 n
at_02053E:
        movea.w 10(%a4),%a3
|@ words 02053E 366C 000A
|@ cycles 02053E 12
at_020542:
        adda.l  #0x100000,%a3
|@ words 020542 D7FC 0010 0000
|@ cycles 020542 16
at_020548:
        move.w  #0xffe4,130(%a3)                | choice_phase: this panel is gone
|@ words 020548 377C FFE4 0082
|@ cycles 020548 16
at_02054E:
        move.l  #0x1326,(%a4)                   | handler: remove_task
|@ words 02054E 28BC 0000 1326
|@ cycles 02054E 20
|@ inside 020550 02054E
|@ decode 020550 "ORI.B #$26,D0"
| The slide-out falls into the display step at $020554 (placed with the chosen follower).

| Paths by their ends: P1 not started; P2 sliding in; P3 in place, under the cursor, chosen;
| P4 under the cursor, no choice; P5 elsewhere, no choice; P6 elsewhere, choice, no leave;
| P7 leave, still sliding out; P8 leave, the last slide-out pass.
|@ path 02043E n to exit = 68 5
|@ path 02043E t n to exit = 122 8
|@ path 02043E t t t t to exit = 392 26
|@ path 02043E t t t n to exit = 342 22
|@ path 02043E t t n n to exit = 340 22
|@ path 02043E t t n t n to exit = 414 27
|@ path 02043E t t n t t t to exit = 530 33
|@ path 02043E t t n t t n to exit = 596 37
|@ path 020442 n to exit = 56 4
|@ path 020442 t n to exit = 110 7
|@ path 020442 t t t t to exit = 380 25
|@ path 020442 t t t n to exit = 330 21
|@ path 020442 t t n n to exit = 328 21
|@ path 020442 t t n t n to exit = 402 26
|@ path 020442 t t n t t t to exit = 518 32
|@ path 020442 t t n t t n to exit = 584 36
|@ path 02045A n to exit = 48 3
|@ path 02045A t t t to exit = 318 21
|@ path 02045A t t n to exit = 268 17
|@ path 02045A t n n to exit = 266 17
|@ path 02045A t n t n to exit = 340 22
|@ path 02045A t n t t t to exit = 456 28
|@ path 02045A t n t t n to exit = 522 32
|@ path 02048E t t to exit = 180 13
|@ path 02048E t n to exit = 130 9
|@ path 02048E n n to exit = 128 9
|@ path 02048E n t n to exit = 202 14
|@ path 02048E n t t t to exit = 318 20
|@ path 02048E n t t n to exit = 384 24
|@ path 0204FC n to exit = 76 5
|@ path 0204FC t t to exit = 192 11
|@ path 0204FC t n to exit = 258 15
|@ path 020500 n to exit = 64 4
|@ path 020500 t t to exit = 180 10
|@ path 020500 t n to exit = 246 14
|@ path 020506 n to exit = 48 3
|@ path 020506 t t to exit = 164 9
|@ path 020506 t n to exit = 230 13
|@ path 020530 t to exit = 66 4
|@ path 020530 n to exit = 132 8
|@ path 020536 t to exit = 46 3
|@ path 020536 n to exit = 112 7
|@ path 0204CC t to exit = 82 6
|@ path 0204CC n to exit = 32 2
|@ path 020510 to exit = 20 1
|@ path 0204B8 to exit = 20 1
|@ path 0204D6 to exit = 20 1
|@ path 020516 to exit = 20 1
|@ path 0204DC to exit = 16 1
|@ path 02051C to exit = 16 1
|@ path 0204A6 to exit = 58 3
|@ path 0204C4 to exit = 58 3
|@ path 0204B0 to exit = 36 3
|@ path 020550 to exit = 28 2
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 02053E 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 02043E 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 020470 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 02048E 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
