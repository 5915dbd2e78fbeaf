| step_object_animation: one animation step of the object at A4. A changed sequence has its
| script and frame 0 loaded (the new frame is not counted down on that step); otherwise the
| frame timer runs down, and once it has passed zero the frame flags say whether the animation
| moves on, loops to frame 0 or ends. An ended (or held) animation sets bit 7 of anim_flags and
| is left alone until the next set_object_action clears it.
| A frame loaded with duration d is shown for d + 1 steps; with its end bit it ends after d.

        .section .at_00EA42,"ax"
at_00EA42:                                      | step_object_animation
        btst    #7,126(%a4)                     | anim_flags: ended or held?
        beq.s   at_00EA4E
        rts
|@ words 00EA42 082C 0007 007E 6704 4E75
|@ cycles 00EA42 16
|@ cycles 00EA48 10 t
|@ cycles 00EA48 8 n
|@ cycles 00EA4A 16

| The word at $00EA4C is skipped by the branch and never executed; it is left unplaced.

        .section .at_00EA4E,"ax"
at_00EA4E:
        move.w  98(%a4),%d0                     | sequence
        cmp.w   100(%a4),%d0                    | loaded_sequence ($FFFF after a new action)
        beq.w   at_00EA64
|@ words 00EA4E 302C 0062 B06C 0064 6700 000C
|@ cycles 00EA4E 12
|@ cycles 00EA52 12
|@ cycles 00EA56 10 t
|@ cycles 00EA56 12 n
at_00EA5A:
        bsr.w   0xeabe                          | load_object_action_script
|@ words 00EA5A 6100 0062
|@ cycles 00EA5A 18
|@ decode 00EA5A "BSR.W $00EABE" 18
|@ inside 00EA5C 00EA5A
|@ decode 00EA5C "ORI.W #$6100,-(A2)" 18
at_00EA5E:
        bsr.w   0xec50                          | load_animation_frame: frame 0 of the new script
|@ words 00EA5E 6100 01F0
|@ cycles 00EA5E 18
|@ decode 00EA5E "BSR.W $00EC50" 18
|@ decode 00EA60 "BSET D0,$75(A0,D4.L)" 18
at_00EA62:
        rts
|@ words 00EA62 4E75
|@ cycles 00EA62 16

at_00EA64:
        subq.b  #1,111(%a4)                     | frame_timer
|@ words 00EA64 532C 006F
|@ cycles 00EA64 16
at_00EA68:
        beq.w   at_00EA72                       | reached zero
        bcs.w   at_00EA7E                       | was already zero: the frame's time is up
        rts
|@ words 00EA68 6700 0008 6500 0010 4E75
|@ cycles 00EA68 10 t
|@ cycles 00EA68 12 n
|@ cycles 00EA6C 10 t
|@ cycles 00EA6C 12 n
|@ cycles 00EA70 16

at_00EA72:                                      | counter at zero: an end frame ends here
        btst    #5,106(%a4)                     | frame_flags: end
        bne.w   at_00EAB6
        rts
|@ words 00EA72 082C 0005 006A 6600 003C 4E75
|@ cycles 00EA72 16
|@ cycles 00EA78 10 t
|@ cycles 00EA78 12 n
|@ cycles 00EA7C 16

at_00EA7E:                                      | counter wrapped: loop, end or next frame
        btst    #6,106(%a4)                     | frame_flags: loop (before end)
        bne.w   at_00EA9C
        btst    #5,106(%a4)                     | frame_flags: end
at_00EA8E:
        bne.w   at_00EAB6
        addq.b  #1,102(%a4)                     | frame_index: 255 wraps to 0
        bsr.w   0xec50                          | load_animation_frame
at_00EA9A:
        rts
|@ words 00EA7E 082C 0006 006A 6600 0016 082C 0005 006A 6600 0026 522C 0066 6100 01B8 4E75
|@ cycles 00EA7E 16
|@ cycles 00EA84 10 t
|@ cycles 00EA84 12 n
|@ cycles 00EA88 16
|@ cycles 00EA8E 10 t
|@ cycles 00EA8E 12 n
|@ cycles 00EA92 16
|@ cycles 00EA96 18
|@ decode 00EA96 "BSR.W $00EC50" 18
|@ cycles 00EA9A 16

| A loop frame that is frame 0 itself (a one-frame loop) ends instead of reloading itself.
at_00EA9C:
        tst.b   102(%a4)                        | frame_index
        beq.w   at_00EAB6
        clr.b   102(%a4)                        | back to frame 0
        clr.w   110(%a4)                        | action_flags and frame_timer
        clr.b   106(%a4)                        | frame_flags
        bsr.w   0xec50                          | load_animation_frame
at_00EAB4:
        rts
|@ words 00EA9C 4A2C 0066 6700 0014 422C 0066 426C 006E 422C 006A 6100 019E 4E75
|@ cycles 00EA9C 12
|@ cycles 00EAA0 10 t
|@ cycles 00EAA0 12 n
|@ cycles 00EAA4 16
|@ cycles 00EAA8 16
|@ cycles 00EAAC 16
|@ cycles 00EAB0 18
|@ decode 00EAB0 "BSR.W $00EC50" 18
|@ cycles 00EAB4 16

at_00EAB6:                                      | the animation has ended: stay on this frame
        bset    #7,126(%a4)                     | anim_flags
        rts
|@ words 00EAB6 08EC 0007 007E 4E75
|@ cycles 00EAB6 20
|@ cycles 00EABC 16

| From the entry, one line per path (the callees' cycles are not included).
|@ path 00EA42 n to exit = 40 3                 | ended or held
|@ path 00EA42 t n to exit = 80 6               | sequence changed: script load
|@ path 00EA42 t t n n to exit = 116 9          | counting down
|@ path 00EA42 t t t t to exit = 148 11         | reached zero, end bit: ends
|@ path 00EA42 t t t n to exit = 130 10         | reached zero, no end bit
|@ path 00EA42 t t n t t t to exit = 182 14     | wrapped, loop bit on frame 0: ends
|@ path 00EA42 t t n t t n to exit = 214 16     | wrapped, loop bit: back to frame 0
|@ path 00EA42 t t n t n t to exit = 188 14     | wrapped, end bit: ends
|@ path 00EA42 t t n t n n to exit = 188 14     | wrapped: next frame
|@ path 00EA42 t t to 00EA64 = 60 5             | everything before the SUBQ.B

| The resume entry after the SUBQ.B: each path's total less 76 cycles and 6 instructions.
|@ path 00EA68 n n to exit = 40 3
|@ path 00EA68 t t to exit = 72 5
|@ path 00EA68 t n to exit = 54 4
|@ path 00EA68 n t t t to exit = 106 8
|@ path 00EA68 n t t n to exit = 138 10
|@ path 00EA68 n t n t to exit = 112 8
|@ path 00EA68 n t n n to exit = 112 8

| Inside the first call: ORI.W and BSET (36 cycles), then each path from the SUBQ.B on.
|@ path 00EA5C to 00EA64 = 36 2
|@ path 00EA5C n n to exit = 92 6
|@ path 00EA5C t t to exit = 124 8
|@ path 00EA5C t n to exit = 106 7
|@ path 00EA5C n t t t to exit = 158 11
|@ path 00EA5C n t t n to exit = 190 13
|@ path 00EA5C n t n t to exit = 164 11
|@ path 00EA5C n t n n to exit = 164 11

|@ path 00EA8E t to exit = 46 3
|@ path 00EA8E n to exit = 46 3
|@ path 00EA5E to exit = 18 1
|@ path 00EA62 to exit = 16 1
|@ path 00EA9A to exit = 16 1
|@ path 00EAB4 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00EA44 1 ignored : the unused high byte of the bit number word
|@ chosen 00EA74 1 ignored : the unused high byte of the bit number word
|@ chosen 00EA80 1 ignored : the unused high byte of the bit number word
|@ chosen 00EA8A 1 ignored : the unused high byte of the bit number word
|@ chosen 00EAB8 1 ignored : the unused high byte of the bit number word
