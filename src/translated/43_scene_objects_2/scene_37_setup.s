| Scene 37's first handler: the palette set, the four scene pieces, screen state $FB, step 0 and
| the countdown $108016 armed with 60, then scene_37_sound_wait. The ten bytes in front of it are
| the last message-number table of scene 36 ($026A58, one byte per fighter type); entered as code
| they run on into this handler.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8, the countdown
| $108016. Services: load_palette_set $00FB44, create_task $00126E.

        .section .at_026A58,"ax"
at_026A58:                                      | the table's bytes, as code
        .word   0x0404, 0x0012                  | subi.b #$12,d4 |=
        .word   0x161a                          | move.b (a2)+,d3 |=
        .word   0x0420, 0x0028                  | subi.b #$28,-(a0) |=
at_026A62:                                      | scene_37_setup
        jsr     0xfb44.l                        | load_palette_set (set 37)
at_026A68:
        lea     0x22d1a.l,%a6 |=
        move.w  #0x9ff1,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
at_026A7A:
        lea     0x22d3c.l,%a6 |=
        move.w  #0x9ff2,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
at_026A8C:
        lea     0x22d5e.l,%a6 |=
        move.w  #0x9ff3,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
at_026A9E:
        lea     0x22d80.l,%a6 |=
        move.w  #0x9ff4,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
at_026AB0:
        move.b  #0xfb,-0x3e27(%a5) |=             screen_state
        move.b  #0xff,-0x3e28(%a5) |=             screen_state_request
        move.w  #0,128(%a4)                     | step 0
        move.w  #60,22(%a5) |=                    the countdown $108016
        move.l  #0x26ad0,(%a4)                  | scene_37_sound_wait, next pass
        rts
|@ decode 026A58 "SUBI.B #$12,D4"
|@ decode 026A5C "MOVE.B (A2)+,D3"
|@ decode 026A5E "SUBI.B #$28,-(A0)"
|@ chosen 026A5A 1 ignored : the unused high byte of the immediate word
|@ chosen 026A60 1 ignored : the unused high byte of the immediate word
|@ words 026A58 0404 0012 161A 0420 0028 4EB9 0000 FB44 4DF9 0002 2D1A 3E3C 9FF1 7C00 4EB9 0000 126E 4DF9
|@ words 026A7C 0002 2D3C 3E3C 9FF2 7C00 4EB9 0000 126E 4DF9 0002 2D5E 3E3C 9FF3 7C00 4EB9 0000 126E 4DF9
|@ words 026AA0 0002 2D80 3E3C 9FF4 7C00 4EB9 0000 126E 1B7C 00FB C1D9 1B7C 00FF C1D8 397C 0000 0080 3B7C
|@ words 026AC4 003C 0016 28BC 0002 6AD0 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 026AB2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 026AB8 1 ignored : the unused high byte of the byte immediate word
