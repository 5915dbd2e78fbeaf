| The set-33 master's closing: phase 10 steps palette $76 through $0B41-$0B44 by sequence 3 at
| turns 0, 8, 18 and 28; at turn 38 sound $0A60 and the last sequences on $C0, $74 and $76; at
| turn 83 sequence 4 on $C0; at turn 129 phase 11 creates the end task ($01B1B0, priority $9000)
| with the countdown cleared; once the end task has set the countdown word, $FFF6 goes into word
| +34 of the game-flow task and the master idles.
| Services: start_palette_sequence $072EBE, queue_sound_command $075302, create_task $00126E.
| Each wait is SUBQ.W on the countdown with a short branch over the RTS and a word that no path
| runs (not placed).

        .section .at_024B26,"ax"
at_024B26:                                      | set33_master_begin_closing
        move.w  #10,128(%a4)                    | phase 10: the scaling figures shrink
        move.w  #0x76,%d0
        move.w  #0xb41,%d2
at_024B34:
        move.w  #3,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_024B3E:
        move.w  #8,22(%a4)
        move.l  #0x24b4a,(%a4)                  | set33_master_closing_step_1, run now
at_024B4A:                                      | set33_master_closing_step_1
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024B54, over the RTS and the skipped word
        rts
        .section .at_024B54,"ax"
        move.w  #0x76,%d0
        move.w  #0xb42,%d2
        move.w  #3,%d1
        jsr     0x72ebe.l
at_024B66:
        move.w  #10,22(%a4)
        move.l  #0x24b72,(%a4)                  | set33_master_closing_step_2, run now
at_024B72:                                      | set33_master_closing_step_2
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024B7C
        rts
        .section .at_024B7C,"ax"
        move.w  #0x76,%d0
        move.w  #0xb43,%d2
        move.w  #3,%d1
        jsr     0x72ebe.l
at_024B8E:
        move.w  #10,22(%a4)
        move.l  #0x24b9a,(%a4)                  | set33_master_closing_step_3, run now
at_024B9A:                                      | set33_master_closing_step_3
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024BA4
        rts
        .section .at_024BA4,"ax"
        move.w  #0x76,%d0
        move.w  #0xb44,%d2
        move.w  #3,%d1
        jsr     0x72ebe.l
at_024BB6:
        move.w  #10,22(%a4)
        move.l  #0x24bc2,(%a4)                  | set33_master_closing_sound, run now
at_024BC2:                                      | set33_master_closing_sound
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024BCC
        rts
        .section .at_024BCC,"ax"
        move.w  #0xa60,%d0
        jsr     0x75302.l                       | queue_sound_command
at_024BD6:
        move.w  #0xc0,%d0
        move.w  #0xe,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_024BE8:
        move.w  #0x74,%d0
        move.w  #0xf,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_024BFA:
        move.w  #0x76,%d0
        move.w  #0xf,%d2
        move.w  #6,%d1
at_024C06:
        jsr     0x72ebe.l
at_024C0C:
        move.w  #45,22(%a4)
        move.l  #0x24c18,(%a4)                  | set33_master_last_palette, run now
at_024C18:                                      | set33_master_last_palette
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024C22
        rts
        .section .at_024C22,"ax"
        move.w  #0xc0,%d0
        move.w  #0xf,%d2
        move.w  #4,%d1
        jsr     0x72ebe.l
at_024C34:
        move.w  #45,22(%a4)
        move.l  #0x24c40,(%a4)                  | set33_master_wait_final, run now
at_024C40:                                      | set33_master_wait_final
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024C4A
        rts
        .section .at_024C4A,"ax"
at_024C4A:
        move.l  #0x24c52,(%a4)                  | set33_master_hand_back, next turn
        rts
at_024C52:                                      | set33_master_hand_back
        move.w  #11,128(%a4)                    | phase 11
        clr.w   22(%a4)                         | the end task sets it at its end
        lea     0x1b1b0.l,%a6                   | spawn_scene_helper_01B2D2_b, the end task
        move.w  #0x9000,%d7
        move.l  %a4,%d6                         | the master is its parent
        jsr     0x126e.l                        | create_task, not tested
at_024C6E:
        move.l  #0x24c74,(%a4)                  | set33_master_await_end_task, run now
at_024C74:                                      | set33_master_await_end_task
        tst.w   22(%a4)
        .word   0x6604                          | bne.s $024C7E, over the RTS and the skipped word
        rts
        .section .at_024C7E,"ax"
        movea.w 10(%a4),%a3                     | the game-flow task
        adda.l  #0x100000,%a3
        move.w  #0xfff6,34(%a3)                 | the scene is over
        move.l  #0x24c94,(%a4)                  | set33_master_idle
at_024C94:                                      | set33_master_idle
        rts
|@ words 024B26 397C 000A 0080 303C 0076 343C 0B41 323C 0003 4EB9 0007 2EBE 397C 0008 0016 28BC 0002 4B4A
|@ words 024B4A 536C 0016 6504 4E75
|@ words 024B54 303C 0076 343C 0B42 323C 0003 4EB9 0007 2EBE 397C 000A 0016 28BC 0002 4B72 536C 0016 6504 4E75
|@ words 024B7C 303C 0076 343C 0B43 323C 0003 4EB9 0007 2EBE 397C 000A 0016 28BC 0002 4B9A 536C 0016 6504 4E75
|@ words 024BA4 303C 0076 343C 0B44 323C 0003 4EB9 0007 2EBE 397C 000A 0016 28BC 0002 4BC2 536C 0016 6504 4E75
|@ words 024BCC 303C 0A60 4EB9 0007 5302 303C 00C0 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 024BE8 303C 0074 343C 000F 323C 0006 4EB9 0007 2EBE 303C 0076 343C 000F 323C 0006 4EB9 0007 2EBE
|@ words 024C0C 397C 002D 0016 28BC 0002 4C18 536C 0016 6504 4E75
|@ words 024C22 303C 00C0 343C 000F 323C 0004 4EB9 0007 2EBE 397C 002D 0016 28BC 0002 4C40 536C 0016 6504 4E75
|@ words 024C4A 28BC 0002 4C52 4E75 397C 000B 0080 426C 0016 4DF9 0001 B1B0 3E3C 9000 2C0C 4EB9 0000 126E
|@ words 024C6E 28BC 0002 4C74 4A6C 0016 6604 4E75
|@ words 024C7E 366C 000A D7FC 0010 0000 377C FFF6 0022 28BC 0002 4C94 4E75
|@ decode 024C44 "BCS.S $024C4A"
|@ inside 024C70 024C6E
|@ decode 024C70 "ORI.B #$74,D2"
|@ chosen 024B26 14 : MOVE.W #,d16(A4) for the phase, word immediates to D0 and D2
|@ chosen 024B34 4 : a word immediate to D1
|@ chosen 024B3E 20 : MOVE.W #,d16(A4) for the countdown, the handler store, SUBQ.W on d16(A4), BCS.S over the RTS and the skipped word, as the last wait has them, RTS
|@ chosen 024B54 12 : word immediates to D0, D2 and D1
|@ chosen 024B66 20 : the wait's forms
|@ chosen 024B7C 12 : word immediates to D0, D2 and D1
|@ chosen 024B8E 20 : the wait's forms
|@ chosen 024BA4 12 : word immediates to D0, D2 and D1
|@ chosen 024BB6 20 : the wait's forms
|@ chosen 024BCC 4 : MOVE.W # for the sound
|@ chosen 024BD6 12 : word immediates to D0, D2 and D1
|@ chosen 024BE8 12 : word immediates to D0, D2 and D1
|@ chosen 024BFA 12 : word immediates to D0, D2 and D1
|@ chosen 024C0C 20 : the wait's forms
|@ chosen 024C22 12 : word immediates to D0, D2 and D1
|@ chosen 024C34 16 : the wait's forms, the opcode of SUBQ.W and its operand (the branch after it is stated)
|@ chosen 024C4A 8 : the handler store and RTS
|@ chosen 024C52 16 : MOVE.W #,d16(A4) for the phase, CLR.W of the countdown, the absolute long LEA (the end task lies beyond a PC-relative reach), MOVE.W # into D7, MOVE.L A4,D6
|@ chosen 024C6E 2 : the handler store's opcode (its address words are fixed by the word taken as ORI.B)
|@ chosen 024C74 8 : TST.W of the countdown, BNE.S over the RTS and the skipped word, RTS
|@ chosen 024C7E 22 : the parent link as MOVEA.W and ADDA.L, MOVE.W #,d16(A3) for the report, the handler store
