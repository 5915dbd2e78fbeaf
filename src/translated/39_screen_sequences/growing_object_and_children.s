| The growing object of the mode-1 sequence's phase $0205 and its three children.
| The object grows its scale word by 2 per pass up to $E0, then makes one bounce: its scale
| grows by the integer of a shrinking rate (2.0, less 1/256 per pass) up to $FF while it rises,
| then it falls back to height 0, waits 60 passes and signals the late child.
| Its own words: +128 grow_signal (0, $1238 at the bounce, $3457 after the landing pause),
| +130 scale_rate (long 16.16).
| Children (parent = the growing object): the late child appears at $3457; the scale child
| copies the scale word and plays $153 at $1238, then $154; the overlay child copies the
| position and the scale word.
| Calls: create_task $00126E, init_object_from_record $0121C0, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE, gravity_step $00EFCE.

        .section .at_01E422,"ax"
at_01E422:                                      | multi_spawn_scene_01E422
        lea     0x1e560-0x1e424(%pc),%a6        | late child
        nop
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01E434:
        lea     0x1e5b0-0x1e436(%pc),%a6        | scale child
        nop
        move.w  #0x9030,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01E446:
        lea     0x1e66a-0x1e448(%pc),%a6        | overlay child
        nop
        move.w  #0x9040,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01E458:
        lea     0x1e6b4-0x1e45a(%pc),%a0        | the shared record
        jsr     0x121c0.l                       | init_object_from_record
at_01E462:
        move.w  #0x20,90(%a4)                   | display_attr
        move.w  #0x151,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E478:
        clr.w   128(%a4)                        | grow_signal
        move.l  #0x1e482,(%a4)                  | grow_scale_step, run now
at_01E482:                                      | grow_scale_step
        addi.w  #2,114(%a4)                     | scale
        cmpi.w  #0xe0,114(%a4)
        bge.w   at_01E4A0                       | grown: the bounce starts
        jsr     0xe9f8.l                        | update_object
at_01E498:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E49E:
        rts
at_01E4A0:
        move.l  #0x20000,130(%a4)               | scale_rate 2.0
        move.l  #-0x3800,68(%a4)                | vspeed
        move.l  #-0x200,72(%a4)                 | gravity
        move.w  #0x1238,128(%a4)                | grow_signal: the bounce
        move.l  #0x1e4c4,(%a4)                  | bounce_grow_step, run now
at_01E4C4:                                      | bounce_grow_step
        move.w  130(%a4),%d0                    | the rate's integer word
        subi.l  #0x100,130(%a4)                 | less 1/256 each pass
        add.w   %d0,114(%a4)                    | scale
        cmpi.w  #0xff,114(%a4)
        bge.w   at_01E4F2                       | full size
        jsr     0xefce.l                        | gravity_step
at_01E4E4:
        jsr     0xe9f8.l                        | update_object
at_01E4EA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E4F0:
        rts
at_01E4F2:
        move.l  #0x2800,68(%a4)                 | vspeed
        move.l  #0x100,72(%a4)                  | gravity
        move.w  #0xff,114(%a4)                  | scale
        move.l  #0x1e50e,(%a4)                  | bounce_fall_step, run now
at_01E50E:                                      | bounce_fall_step
        jsr     0xefce.l                        | gravity_step
at_01E514:
        tst.l   40(%a4)                         | height
        bpl.w   at_01E52A                       | landed
        jsr     0xe9f8.l                        | update_object
at_01E522:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E528:
        rts
at_01E52A:
        clr.l   40(%a4)                         | height
        clr.l   60(%a4)                         | vel_height
        move.w  #60,22(%a4)                     | countdown, stepped now
        move.l  #0x1e53e,(%a4)                  | landing_pause
at_01E53E:                                      | landing_pause
        subq.w  #1,22(%a4)
        bne.w   at_01E552
        move.w  #0x3457,128(%a4)                | grow_signal: the late child may show
        move.l  #0x1e552,(%a4)                  | grown_idle
at_01E552:                                      | grown_idle
        jsr     0xe9f8.l                        | update_object
at_01E558:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E55E:
        rts
|@ decode 01E422 "LEA $13C(PC),A6"
|@ decode 01E434 "LEA $17A(PC),A6"
|@ decode 01E446 "LEA $222(PC),A6"
|@ decode 01E458 "LEA $25A(PC),A0"
|@ decode 01E482 "ADDI.W #$2,$72(A4)"
|@ decode 01E48E "BGE.W $01E4A0"
|@ decode 01E4DA "BGE.W $01E4F2"
|@ decode 01E518 "BPL.W $01E52A"
|@ decode 01E542 "BNE.W $01E552"
|@ words 01E502 397C 00FF 0072
|@ words 01E508 28BC 0001 E50E
|@ inside 01E506 01E502
|@ decode 01E506 "ORI.W #$28BC,$1(A2,D0.W)"
|@ decode 01E50C "LSL.B #2,D6"
|@ words 01E546 397C 3457 0080
|@ words 01E54C 28BC 0001 E552
|@ inside 01E548 01E546
|@ decode 01E548 "MOVEA.W (A7),A2"
|@ decode 01E54A "ORI.L #$28BC0001,D0"
|@ decode 01E550 "ROXL.W #2,D2"

at_01E560:                                      | late_child_start
        lea     0x1e6b4-0x1e562(%pc),%a0        | the shared record
        jsr     0x121c0.l                       | init_object_from_record
at_01E56A:
        move.w  #0xff,114(%a4)                  | scale
        move.l  #0x1e576,(%a4)                  | late_child_wait, tested now
at_01E576:                                      | late_child_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the growing object
        cmpi.w  #0x3457,128(%a3)                | grow_signal
        beq.w   at_01E58C
        rts                                     | not drawn until then
at_01E58C:
        move.w  #0x150,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E59C:
        move.l  #0x1e5a2,(%a4)                  | late_child_idle, run now
at_01E5A2:                                      | late_child_idle
        jsr     0xe9f8.l                        | update_object
at_01E5A8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E5AE:
        rts
|@ decode 01E560 "LEA $152(PC),A0"
|@ decode 01E586 "BEQ.W $01E58C"

at_01E5B0:                                      | scale_child_start
        lea     0x1e6b4-0x1e5b2(%pc),%a0        | the shared record
        jsr     0x121c0.l                       | init_object_from_record
at_01E5BA:
        move.w  #0x152,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E5CA:
        move.l  #0x1e5d0,(%a4)                  | scale_child_wait, tested now
at_01E5D0:                                      | scale_child_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the growing object
        cmpi.w  #0x1238,128(%a3)                | grow_signal: the bounce?
        beq.w   at_01E5F8
        move.w  114(%a3),114(%a4)               | its scale
        jsr     0xe9f8.l                        | update_object
at_01E5F0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E5F6:
        rts
at_01E5F8:
        move.w  #0x153,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E608:
        move.l  #0x1e60e,(%a4)                  | scale_child_play, run now
at_01E60E:                                      | scale_child_play
        btst    #7,126(%a4)                     | has the animation ended?
        bne.w   at_01E636
        movea.w 10(%a4),%a3
at_01E61C:                                      | scale_child_play_tail
        adda.l  #0x100000,%a3                   | the growing object
        move.w  114(%a3),114(%a4)               | its scale
        jsr     0xe9f8.l                        | update_object
at_01E62E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E634:
        rts
at_01E636:
        move.w  #0x154,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E646:
        move.l  #0x1e64c,(%a4)                  | scale_child_idle, run now
at_01E64C:                                      | scale_child_idle
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the growing object
        move.w  114(%a3),114(%a4)               | its scale
        jsr     0xe9f8.l                        | update_object
at_01E662:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E668:
        rts
|@ decode 01E5B0 "LEA $102(PC),A0"
|@ decode 01E5E0 "BEQ.W $01E5F8"
|@ decode 01E614 "BNE.W $01E636"

at_01E66A:                                      | overlay_child_start
        lea     0x1e6b4-0x1e66c(%pc),%a0        | the shared record
        jsr     0x121c0.l                       | init_object_from_record
at_01E674:
        move.w  #0x189,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E684:
        move.l  #0x1e68a,(%a4)                  | overlay_child_follow, run now
at_01E68A:                                      | overlay_child_follow
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the growing object
        move.l  32(%a3),32(%a4)                 | its x
        move.l  36(%a3),36(%a4)                 | its depth
        move.w  114(%a3),114(%a4)               | its scale
        jsr     0xe9f8.l                        | update_object
at_01E6AC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E6B2:
        rts
|@ decode 01E66A "LEA $48(PC),A0"
|@ chosen 01E53E 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01E422 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01E434 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01E446 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01E46E 1 ignored : the unused high byte of the bit number word
|@ chosen 01E592 1 ignored : the unused high byte of the bit number word
|@ chosen 01E5C0 1 ignored : the unused high byte of the bit number word
|@ chosen 01E5FE 1 ignored : the unused high byte of the bit number word
|@ chosen 01E610 1 ignored : the unused high byte of the bit number word
|@ chosen 01E63C 1 ignored : the unused high byte of the bit number word
|@ chosen 01E67A 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01E576 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E5D0 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E618 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E64C 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E68A 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
