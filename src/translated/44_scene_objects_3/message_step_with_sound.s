| step_screen_message_with_sound: one step of the current screen message, with the typing
| sound $18CB on every second character written (word +22 of the caller's block toggles).
| Returns N set exactly when the step reported the end of the text (D0.w negative).
| The tail from $028800 is shared with the mode dispatcher's routines, which place it.
| Services: step_screen_message $022B1E, queue_sound_command $075302.
        .section .at_0287F0,"ax"
at_0287F0:                                      | step_screen_message_with_sound
        jsr     0x22b1e.l                       | step_screen_message
at_0287F6:
        tst.w   %d0
        .word   0x6a04                          | bpl.s at_0287FE
        rts                                     | the end of the text: N set
        .section .at_0287FE,"ax"
at_0287FE:
        tst.w   %d1                             | a character written?
|@ words 0287F0 4EB9 0002 2B1E 4A40 6A04 4E75
|@ words 0287FE 4A41
|@ words 028800 6604 4E75
|@ words 028806 4A6C 0016 6600 000C 303C 18CB 4EB9 0007 5302 526C 0016 026C 0001 0016 4E75
|@ decode 0287F8 "BPL.S $0287FE"
|@ decode 028800 "BNE.S $028806"
|@ decode 02880A "BNE.W $028818"
|@ decode 028818 "ADDQ.W #1,$16(A4)"
