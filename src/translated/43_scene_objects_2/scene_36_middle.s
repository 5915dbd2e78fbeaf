| Scene 36's controller, the middle (steps 5 to 9): sounds $0003 and $0007, six palette slots (the
| fighter's second key and word in +160 and +162), sequence 0 on the first key, the latched
| display-slot mask, the spawning actor and two cued actors, two sequences, sound $0044 and 121
| passes; the fighter's message of set 5 until it first stops; the wait for the spawning actor's
| $FFF9 in +130; the growing pair and 60 passes; two sequences, 90 passes and the removal of
| priorities $8100-$8FFF.
| Globals (from A5 = $108000): display_slot_mask $1051E2 (latched copy $1051E3),
| scene_fighter_type $10569A, scene_fighter_flags $10569E. Tables: fighter_palette_offsets_b
| $025872, fighter_palette_words_b $02589E, the message numbers $026A4E.
| Services: queue_sound_command $075302, claim_palette_slot $072EFE, start_palette_sequence
| $072EBE, create_task $00126E, start_fighter_scene_message $02590A, scene_message_skip $027208,
| step_screen_message $022B1E, request_task_removal_by_priority $001362.

        .section .at_026336,"ax"
at_026336:                                      | scene_36_middle_setup
        move.w  #3,%d0
        jsr     0x75302.l                       | queue_sound_command
at_026340:
        move.w  #7,%d0
        jsr     0x75302.l
at_02634A:
        move.w  #0x38,%d1
        move.w  #0x38,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026358:
        move.w  #5,128(%a4)                     | step 5
        move.w  160(%a4),%d0                    | the fighter's first key
        move.w  %d0,%d2
        moveq   #0,%d1                          | sequence 0
        jsr     0x72ebe.l
at_02636C:
        move.w  #0xc0,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_02637A:
        move.w  #0x71,%d1
        move.w  #0xd2,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026388:
        lea     0x25872-0x2638a(%pc),%a0       | fighter_palette_offsets_b
        lea     0x2589e-0x2638e(%pc),%a1       | fighter_palette_words_b
        lea     160(%a4),%a2
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
        moveq   #0,%d1
        move.b  -0x2962(%a5),%d1                | scene_fighter_flags
        add.b   0(%a0,%d0.w),%d1                | the second key, 8 bits
        moveq   #0,%d2
        move.b  -0x2962(%a5),%d2
        add.w   %d0,%d0
        add.w   0(%a1,%d0.w),%d2                | its word, 16 bits
        move.w  %d1,(%a2)+                      | +160
        move.w  %d2,(%a2)+                      | +162
        jsr     0x72efe.l
at_0263B8:
        move.w  #0xa6,%d1
        move.w  #0xb3a,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_0263C6:
        move.w  #0xa7,%d1
        move.w  #0xb3b,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_0263D4:
        move.l  #0x263dc,(%a4)                  | scene_36_latch_slots_b, next pass
        rts
at_0263DC:                                      | scene_36_latch_slots_b
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask latched
        andi.b  #2,-0x2e1d(%a5)
        move.l  #0x263f0,(%a4)                  | scene_36_middle_cast, next pass
        rts
at_0263F0:                                      | scene_36_middle_cast
        lea     0x26764-0x263f2(%pc),%a6 |=       scene_36_spawning_actor
        nop |=
        move.w  #0x8110,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026402:
        lea     0x268a2-0x26404(%pc),%a6 |=       scene_36_cued_actor_2
        nop |=
        move.w  #0x8120,%d7
at_02640C:
        move.l  %a4,%d6
        jsr     0x126e.l
at_026414:
        lea     0x268fa-0x26416(%pc),%a6 |=       scene_36_cued_actor_3
        nop |=
        move.w  #0x8130,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026426:
        move.w  #0xc0,%d0
        move.w  #0xab0,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026438:
        move.w  #0x70,%d0
        move.w  #0xbb,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02644A:
        move.w  #0x44,%d0
        jsr     0x75302.l
at_026454:
        move.w  #120,22(%a4)                    | counted from the next pass
        move.l  #0x26462,(%a4)                  | scene_36_second_message_wait, next pass
        rts
at_026462:                                      | scene_36_second_message_wait
        subq.w  #1,22(%a4)
        bcs.w   second_message |=
        rts
second_message:
        move.w  #6,128(%a4)                     | step 6
        lea     0x26a4e-0x26474(%pc),%a0        | the message numbers
        moveq   #5,%d6
        .word   0x6100, (0x2590a-0x2647a)&0xffff | bsr.w start_fighter_scene_message |=
at_02647C:
        move.l  #0x26482,(%a4)                  | scene_36_second_message_loop, run now
at_026482:                                      | scene_36_second_message_loop
        .word   0x6100, (0x27208-0x26484)&0xffff | bsr.w scene_message_skip |=
at_026486:
        jsr     0x22b1e.l                       | step_screen_message
at_02648C:
        tst.w   %d0
        bne.w   second_message_stopped |=
        rts
second_message_stopped:
        move.w  #7,128(%a4)                     | step 7
        move.l  #0x264a0,(%a4)                  | scene_36_wait_actor_signal, run now
at_0264A0:                                      | scene_36_wait_actor_signal
        cmpi.w  #0xfff9,130(%a4)                | the spawning actor's action has ended
        beq.w   actor_signalled |=
        rts
actor_signalled:
        move.w  #8,128(%a4)                     | step 8
        lea     0x2682a-0x264b4(%pc),%a6 |=       scene_36_growing_pair
        nop |=
        move.w  #0x8112,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0264C4:
        move.w  #60,22(%a4)
        move.l  #0x264d0,(%a4)                  | scene_36_middle_sequences, run now
at_0264D0:                                      | scene_36_middle_sequences
        subq.w  #1,22(%a4)
        bcs.w   middle_sequences |=
        rts
middle_sequences:
        move.w  #9,128(%a4)                     | step 9
        move.w  #0xc0,%d0
        move.w  #0xf,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0264F2:
        move.w  #0x70,%d0
        move.w  #0xf,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026504:
        move.w  #90,22(%a4)
        move.l  #0x26510,(%a4)                  | scene_36_middle_end, run now
at_026510:                                      | scene_36_middle_end
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $02651A, over the RTS and two bytes |=
        rts
        .section .at_02651A,"ax"                | two bytes that no path runs lie between
at_02651A:
        move.w  #0x8100,%d0
        move.w  #0x8fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_026528:
        move.l  #0x26530,(%a4)                  | scene_36_closing_setup, next pass
        rts
|@ inside 026404 026402
|@ decode 026404 "SUBI.L #$4E713E3C,(A6)+"
|@ decode 02640A "OR.B D0,-(A0)"
|@ inside 026464 026462
|@ decode 026464 "ORI.B #$00,(A6)"
|@ decode 026468 "ORI.B #$75,D4"
|@ inside 026484 026482
|@ decode 026484 "BCLR D6,D4"
|@ inside 0264C6 0264C4
|@ decode 0264C6 "ORI #$16,CCR"
|@ inside 026500 0264FE
|@ decode 026500 "ORI.B #$BE,D7"
|@ inside 026506 026504
|@ decode 026506 "ORI.W #$0016,(A2)+"
|@ decode 026514 "BCS.S $02651A"
|@ words 026336 303C 0003 4EB9 0007 5302 303C 0007 4EB9 0007 5302 323C 0038 343C 0038 4EB9 0007 2EFE 397C
|@ words 02635A 0005 0080 302C 00A0 3400 7200 4EB9 0007 2EBE 323C 00C0 343C 000E 4EB9 0007 2EFE 323C 0071
|@ words 02637E 343C 00D2 4EB9 0007 2EFE 41FA F4E8 43FA F510 45EC 00A0 302D D69A 7200 122D D69E D230 0000
|@ words 0263A2 7400 142D D69E D040 D471 0000 34C1 34C2 4EB9 0007 2EFE 323C 00A6 343C 0B3A 4EB9 0007 2EFE
|@ words 0263C6 323C 00A7 343C 0B3B 4EB9 0007 2EFE 28BC 0002 63DC 4E75 1B6D D1E2 D1E3 022D 0002 D1E3 28BC
|@ words 0263EA 0002 63F0 4E75 4DFA 0372 4E71 3E3C 8110 2C0C 4EB9 0000 126E 4DFA 049E 4E71 3E3C 8120 2C0C
|@ words 02640E 4EB9 0000 126E 4DFA 04E4 4E71 3E3C 8130 2C0C 4EB9 0000 126E 303C 00C0 343C 0AB0 323C 0006
|@ words 026432 4EB9 0007 2EBE 303C 0070 343C 00BB 323C 0006 4EB9 0007 2EBE 303C 0044 4EB9 0007 5302 397C
|@ words 026456 0078 0016 28BC 0002 6462 4E75 536C 0016 6500 0004 4E75 397C 0006 0080 41FA 05DA 7C05 6100
|@ words 02647A F490 28BC 0002 6482 6100 0D84 4EB9 0002 2B1E 4A40 6600 0004 4E75 397C 0007 0080 28BC 0002
|@ words 02649E 64A0 0C6C FFF9 0082 6700 0004 4E75 397C 0008 0080 4DFA 0376 4E71 3E3C 8112 2C0C 4EB9 0000
|@ words 0264C2 126E 397C 003C 0016 28BC 0002 64D0 536C 0016 6500 0004 4E75 397C 0009 0080 303C 00C0 343C
|@ words 0264E6 000F 323C 0006 4EB9 0007 2EBE 303C 0070 343C 000F 323C 0006 4EB9 0007 2EBE 397C 005A 0016
|@ words 02650A 28BC 0002 6510 536C 0016 6504 4E75
|@ words 02651A 303C 8100 323C 8FFF 4EB9 0000 1362 28BC 0002 6530 4E75
|@ chosen 026388 16 : the form of the address load, A5-relative addressing
|@ chosen 02639A 4 : A5-relative addressing
|@ chosen 0263A4 4 : A5-relative addressing
|@ chosen 0263DC 12 : A5-relative addressing
