| Two pause states without the move scan. actor_pause_state_c takes the pause length from the
| object at +148 and resumes TaskBlock.pause_resume_handler (+240); actor_pause_state takes it
| from the actor's own bytes (and +231 of the related object at +156) and resumes the pending
| handler (+12). Both draw the object each frame and mark +183 while +175 is zero.

        .include "far_calls.inc"

        .section .at_060470,"ax"
at_060470:                                      | actor_pause_state_c
        ori.b   #0x80,206(%a4)
at_060476:
        move.l  #0x0006047c,(%a4)
at_06047C:
        movea.l 148(%a4),%a3                    | the related object
at_060480:
        move.b  140(%a3),%d0
at_060484:
        lsl.w   #8,%d0
at_060486:
        move.b  226(%a3),%d0
at_06048A:
        move.b  230(%a3),%d1
at_06048E:
        move.b  231(%a4),%d2
at_060492:
        bsr_far 0x628e0, 0x60492                | set_actor_flag_139
at_060496:
        move.l  #0x0006049c,(%a4)
at_06049C:                                      | actor_pause_frame_handler_c
        jsr     0x24ee.l                        | add_object_to_display_list
at_0604A2:
        tst.b   175(%a4)
at_0604A6:
        bne.s   at_0604AE
at_0604A8:
        move.b  #1,183(%a4)
at_0604AE:
        subq.b  #1,139(%a4)                     | pause_frames
at_0604B2:
        ble.s   at_0604B8
at_0604B4:
        rts

        .section .at_0604B8,"ax"
at_0604B8:
        clr.b   139(%a4)
at_0604BC:
        andi.b  #0x3f,206(%a4)
at_0604C2:
        move.l  240(%a4),(%a4)                  | pause_resume_handler
at_0604C6:
        rts
|@ words 060470 002C 0080 00CE 28BC 0006 047C 266C 0094 102B 008C E148 102B 00E2 122B 00E6 142C 00E7
|@ decode 060492 "BSR.W $0628E0"
|@ words 060496 28BC 0006 049C 4EB9 0000 24EE 4A2C 00AF 6606 197C 0001 00B7 532C 008B 6F04 4E75
|@ words 0604B8 422C 008B 022C 003F 00CE 28AC 00F0 4E75
|@ inside 0604A4 0604A2
|@ decode 0604A4 "ORI.L #$6606197C,$1(A7)"
|@ decode 0604AC "ORI.L #$532C008B,$4(A7,D6.L)"
|@ inside 0604AA 0604A8
|@ decode 0604AA "ORI.B #$B7,D1"

        .section .at_0604CA,"ax"
at_0604CA:                                      | actor_pause_state
        movea.l 156(%a4),%a3                    | related_object
at_0604CE:
        move.b  140(%a4),%d0
at_0604D2:
        lsl.w   #8,%d0
at_0604D4:
        move.b  226(%a4),%d0
at_0604D8:
        move.b  230(%a4),%d1
at_0604DC:
        move.b  231(%a3),%d2
at_0604E0:
        bsr_far 0x628e0, 0x604e0                | set_actor_flag_139
at_0604E4:
        move.l  #0x000604ea,(%a4)
at_0604EA:                                      | actor_pause_frame_handler
        jsr     0x24ee.l                        | add_object_to_display_list
at_0604F0:
        tst.b   175(%a4)
at_0604F4:
        bne.s   at_0604FC
at_0604F6:
        move.b  #1,183(%a4)
at_0604FC:
        subq.b  #1,139(%a4)                     | pause_frames
at_060500:
        bgt.s   at_06050A
at_060502:
        clr.b   139(%a4)
at_060506:
        move.l  12(%a4),(%a4)                   | resume the pending handler
at_06050A:
        rts
|@ words 0604CA 266C 009C 102C 008C E148 102C 00E2 122C 00E6 142B 00E7
|@ decode 0604E0 "BSR.W $0628E0"
|@ words 0604E4 28BC 0006 04EA 4EB9 0000 24EE 4A2C 00AF 6606 197C 0001 00B7 532C 008B 6E08
|@ words 060502 422C 008B 28AC 000C 4E75
|@ inside 0604F2 0604F0
|@ decode 0604F2 "ORI.L #$6606197C,$1(A7)"
|@ decode 0604FA "ORI.L #$532C008B,$8(A7,D6.L)"

|@ chosen 060472 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0604BE 1 ignored : the unused high byte of the byte immediate word
