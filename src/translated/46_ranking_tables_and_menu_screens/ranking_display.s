| The ranking display of the attract sequence (A4 = its task, A5 = $108000): palette set 4 and
| eight claimed palette keys, screen state $FB with its request, then screen state 7 with one of
| the two ranking tables queued (draw_ranking_table), palette sequences on the eight keys, and
| the task block turned into an object that drifts left at -0.1875 a pass. After 901 passes five
| closing sequences start; 301 passes later the parent's word +34 receives $FFFD and screen state
| $FB is requested again. The last handler (also known as countdown_object_step) stays installed:
| the object keeps moving and showing until the parent removes the task.
| Services: create_task $00126E, load_palette_set $00FB44, claim_palette_slot $072EFE,
| start_palette_sequence $072EBE, init_object_from_record $0121C0, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_02BDD6,"ax"
at_02BDD6:                                      | start_scene_set_4
        move.w  #4,-0x2968(%a5)                 | palette_set_number
        lea     0x2bdf0-0x2bdde(%pc),%a6        | ranking_display_task
        move.w  #0x8000,%d7                     | priority
        move.l  %a4,%d6                         | the caller is the parent
        nop
        jsr     0x126e.l                        | create_task, not tested
at_02BDEE:
        rts
at_02BDF0:                                      | ranking_display_task
        jsr     0xfb44.l                        | load_palette_set
at_02BDF6:
        move.w  #5,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_02BE04:
        move.w  #11,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_02BE12:
        move.w  #12,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_02BE20:
        move.w  #192,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_02BE2E:
        move.w  #201,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_02BE3C:
        move.w  #203,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_02BE4A:
        move.w  #207,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_02BE58:
        move.w  #224,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_02BE66:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.l  #0x2be7a,(%a4)
        rts
at_02BE7A:                                      | ranking_display_latch_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x2be8e,(%a4)
        rts
at_02BE8E:                                      | ranking_display_start
        move.b  #7,-0x3e27(%a5)                 | screen_state
        .word   0x6100, 0x2bff6-0x2be96         | bsr.w draw_ranking_table
at_02BE98:
        move.w  #5,%d0                          | key, ROM palette, sequence
        move.w  #5,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02BEAA:
        move.w  #11,%d0
        move.w  #11,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_02BEBC:
        move.w  #12,%d0
        move.w  #12,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_02BECE:
        move.w  #192,%d0
        move.w  #192,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BEE0:
        move.w  #201,%d0
        move.w  #201,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BEF2:
        move.w  #203,%d0
        move.w  #203,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BF04:
        move.w  #207,%d0
        move.w  #207,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BF16:
        move.w  #224,%d0
        move.w  #224,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BF28:
        lea     0x2c1c0-0x2bf2a(%pc),%a0        | the display object's record
        jsr     0x121c0.l                       | init_object_from_record
at_02BF32:
        move.w  #0x16d,%d0
        bset    #6,127(%a4)                     | object_flags: action pending
        jsr     0xe9dc.l                        | set_object_action
at_02BF42:
        move.l  #0xffffd000,52(%a4)             | vel_x -0.1875
        move.w  #900,22(%a4)                    | countdown
        move.l  #0x2bf56,(%a4)
at_02BF56:                                      | ranking_display_wait
        subq.w  #1,22(%a4)
        bcc.w   at_02BFE8                       | runs out on the borrow, 901 passes
        move.w  #192,%d0                        | the closing sequences: key, ROM palette 14, sequence 7
        move.w  #14,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BF70:
        move.w  #201,%d0
        move.w  #14,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BF82:
        move.w  #203,%d0
        move.w  #14,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BF94:
        move.w  #207,%d0
        move.w  #14,%d2
        move.w  #7,%d1
at_02BFA0:
        jsr     0x72ebe.l
at_02BFA6:
        move.w  #224,%d0
        move.w  #14,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_02BFB8:
        move.w  #300,22(%a4)
        move.l  #0x2bfc4,(%a4)
at_02BFC4:                                      | ranking_display_close (countdown_object_step)
        subq.w  #1,22(%a4)
        bcc.w   at_02BFE8
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        move.w  #0xfffd,34(%a3)                 | the display's end
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_02BFE8:
        jsr     0xe9f8.l                        | update_object
at_02BFEE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02BFF4:
        rts

|@ words 02BDD6 3B7C 0004 D698 4DFA 0012 3E3C 8000 2C0C 4E71 4EB9 0000 126E 4E75 4EB9 0000 FB44
|@ words 02BDF6 323C 0005 343C 000E 4EB9 0007 2EFE 323C 000B 343C 000E 4EB9 0007 2EFE 323C 000C
|@ words 02BE16 343C 000E 4EB9 0007 2EFE 323C 00C0 343C 000E 4EB9 0007 2EFE 323C 00C9 343C 000E
|@ words 02BE36 4EB9 0007 2EFE 323C 00CB 343C 000E 4EB9 0007 2EFE 323C 00CF 343C 000E 4EB9 0007
|@ words 02BE56 2EFE 323C 00E0 343C 000E 4EB9 0007 2EFE 1B7C 00FB C1D9 1B7C 00FF C1D8 28BC 0002
|@ words 02BE76 BE7A 4E75 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 BE8E 4E75 1B7C 0007 C1D9 6100
|@ words 02BE96 0160 303C 0005 343C 0005 323C 0005 4EB9 0007 2EBE 303C 000B 343C 000B 323C 0005
|@ words 02BEB6 4EB9 0007 2EBE 303C 000C 343C 000C 323C 0005 4EB9 0007 2EBE 303C 00C0 343C 00C0
|@ words 02BED6 323C 0007 4EB9 0007 2EBE 303C 00C9 343C 00C9 323C 0007 4EB9 0007 2EBE 303C 00CB
|@ words 02BEF6 343C 00CB 323C 0007 4EB9 0007 2EBE 303C 00CF 343C 00CF 323C 0007 4EB9 0007 2EBE
|@ words 02BF16 303C 00E0 343C 00E0 323C 0007 4EB9 0007 2EBE 41FA 0296 4EB9 0001 21C0 303C 016D
|@ words 02BF36 08EC 0006 007F 4EB9 0000 E9DC 297C FFFF D000 0034 397C 0384 0016 28BC 0002 BF56
|@ words 02BF56 536C 0016 6400 008C 303C 00C0 343C 000E 323C 0007 4EB9 0007 2EBE 303C 00C9 343C
|@ words 02BF76 000E 323C 0007 4EB9 0007 2EBE 303C 00CB 343C 000E 323C 0007 4EB9 0007 2EBE 303C
|@ words 02BF96 00CF 343C 000E 323C 0007 4EB9 0007 2EBE 303C 00E0 343C 000E 323C 0007 4EB9 0007
|@ words 02BFB6 2EBE 397C 012C 0016 28BC 0002 BFC4 536C 0016 6400 001E 366C 000A D7FC 0010 0000
|@ words 02BFD6 377C FFFD 0022 1B7C 00FB C1D9 1B7C 00FF C1D8 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ path 02BDD6 to 02BDDC = 16 1
|@ path 02BDDC to exit = 44 5
|@ path 02BDEE to exit = 16 1
|@ chosen 02BDDC 12 : the loads of the task's first handler, priority and parent with the one instruction that changes nothing, in this order and form
|@ path 02BDF0 to exit = 20 1
|@ path 02BDF6 to exit = 36 3
|@ path 02BE04 to exit = 36 3
|@ path 02BE12 to exit = 36 3
|@ path 02BE20 to exit = 36 3
|@ path 02BE2E to exit = 36 3
|@ path 02BE3C to exit = 36 3
|@ path 02BE4A to exit = 36 3
|@ path 02BE58 to exit = 36 3
|@ cycles 02BE66 16
|@ cycles 02BE6C 16
|@ cycles 02BE72 20
|@ path 02BE66 to exit = 68 4
|@ cycles 02BE7A 20
|@ cycles 02BE80 20
|@ cycles 02BE86 20
|@ path 02BE7A to exit = 76 4
|@ cycles 02BE8E 16
|@ cycles 02BE94 18
|@ decode 02BE94 "BSR.W $02BFF6"
|@ path 02BE8E to exit = 34 2
|@ path 02BE98 to exit = 44 4
|@ path 02BEAA to exit = 44 4
|@ path 02BEBC to exit = 44 4
|@ path 02BECE to exit = 44 4
|@ path 02BEE0 to exit = 44 4
|@ path 02BEF2 to exit = 44 4
|@ path 02BF04 to exit = 44 4
|@ path 02BF16 to exit = 44 4
|@ inside 02BE9E 02BE9C
|@ decode 02BE9E "ORI.B #$3C,D5"
|@ decode 02BEA2 "ORI.B #$B9,D5"
|@ decode 02BEA6 "ORI.B #$BE,D7"
|@ path 02BE9E to 02BEAA = 24 3
|@ path 02BF28 to exit = 28 2
|@ path 02BF32 to 02BF3C = 28 2
|@ cycles 02BF3C 20
|@ cycles 02BF42 24
|@ cycles 02BF4A 16
|@ cycles 02BF50 20
|@ path 02BF42 to 02BF56 = 60 3
|@ cycles 02BF56 16
|@ path 02BF5A t to exit = 30 2
|@ path 02BF5A n to exit = 56 5
|@ path 02BF42 t to exit = 106 6     | the first wait step runs in the same pass
|@ path 02BF70 to exit = 44 4
|@ path 02BF82 to exit = 44 4
|@ path 02BF94 to exit = 44 4
|@ path 02BFA6 to exit = 44 4
|@ path 02BFA0 to exit = 20 1
|@ cycles 02BFB8 16
|@ cycles 02BFBE 20
|@ path 02BFB8 to 02BFC4 = 36 2
|@ cycles 02BFC4 16
|@ path 02BFC8 t to 02BFE8 = 10 1
|@ path 02BFC8 n to 02BFD0 = 24 2
|@ path 02BFD0 to 02BFDC = 32 2
|@ cycles 02BFDC 16
|@ cycles 02BFE2 16
|@ path 02BFC4 n to exit = 124 8
|@ path 02BFC4 t to exit = 46 3
|@ path 02BFE8 to exit = 20 1
|@ path 02BFEE to exit = 20 1
|@ path 02BFF4 to exit = 16 1
|@ inside 02BFC2 02BFBE
|@ decode 02BFC2 "CMPA.L D4,A7"
|@ path 02BFC2 to 02BFC8 = 22 2
|@ path 02BFC2 n to exit = 130 9
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02BE68 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02BE6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02BE82 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02BE90 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02BF38 1 ignored : the unused high byte of the bit number word
|@ chosen 02BFDE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02BFE4 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 02BFCC 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
