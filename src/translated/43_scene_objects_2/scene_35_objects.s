| Scene 35's two objects, children of the controller.
| The departing actor: action $01B3 until the controller's step 2, then a count of 60, action 6
| and, once that animation has ended, action 0; at step 3 it walks right at 2.5 a pass (action
| $0014) and is removed once its X is 320 or more. Record $026068.
| The fighter figure: action $025A, $0259 at step 3; at step 4 it becomes type 17 with a per-fighter
| action, creates its pieces and zooms from $B0 by 16 a pass; at full scale it reports -4, then
| talks (message set 1, a talk piece follows it) and reports -5 when its message has ended.
| Record $026076; per-fighter words $025F1C (its +128) and $025FC6 (the step-4 action).
| Globals (from A5 = $108000): scene_fighter_type $10569A, scene_fighter_flags $10569E.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, create_task $00126E, start_fighter_scene_message $02590A,
| step_screen_message $022B1E; remove_task $001326.

        .section .at_025DBC,"ax"
at_025DBC:                                      | scene_35_departing_actor
        lea     0x26068-0x25dbe(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_025DC6:
        move.w  #0x1b3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_025DD6:
        move.l  #0x25ddc,(%a4)                  | scene_35_actor_wait_step_2, run now
at_025DDC:                                      | scene_35_actor_wait_step_2
        movea.w 10(%a4),%a3                     | the controller
        adda.l  #0x100000,%a3
        cmpi.w  #2,128(%a3)
        bne.w   at_025E4E
        move.w  #60,22(%a4)
        move.l  #0x25dfc,(%a4)                  | scene_35_actor_count, run now
at_025DFC:                                      | scene_35_actor_count
        subq.w  #1,22(%a4)
        bcc.w   at_025E3A                       | the step-3 test
        move.w  #6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_025E14:
        move.l  #0x25e1a,(%a4)                  | scene_35_actor_settle, run now
at_025E1A:                                      | scene_35_actor_settle
        btst    #7,126(%a4)                     | the animation has ended
        beq.w   at_025E3A
        move.w  #0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_025E34:
        move.l  #0x25e3a,(%a4)                  | scene_35_actor_wait_step_3, run now
at_025E3A:                                      | scene_35_actor_wait_step_3
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #3,128(%a3)
        beq.w   walk_off
at_025E4E:                                      | the shared tail
        jsr     0xe9f8.l                        | update_object
at_025E54:
        jsr     0x24ee.l                        | add_object_to_display_list
at_025E5A:
        rts
walk_off:
        move.l  #0x28000,52(%a4)                | vel_x 2.5
        move.w  #0x14,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_025E74:
        move.l  #0x25e7a,(%a4)                  | scene_35_actor_walk_off, run now
at_025E7A:                                      | scene_35_actor_walk_off
        cmpi.w  #320,32(%a4)                    | X, signed
        bge.w   gone
        jsr     0xe9f8.l
at_025E8A:
        jsr     0x24ee.l
at_025E90:
        rts
gone:
        move.l  #0x1326,(%a4)                   | remove_task
        rts

at_025E9A:                                      | scene_35_fighter_figure
        lea     0x26076-0x25e9c(%pc),%a0        | its record
        jsr     0x121c0.l
at_025EA4:
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
        move.w  %d0,16(%a4)                     | type
        add.w   %d0,%d0
        move.w  0x25f1c-0x25eb0(%pc,%d0.w),128(%a4) | the fighter's word, for the pieces
        move.w  #0x25a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_025EC4:
        move.b  -0x2962(%a5),112(%a4)           | scene_fighter_flags
        move.l  #0x25ed0,(%a4)                  | scene_35_figure_wait_step_3, run now
at_025ED0:                                      | scene_35_figure_wait_step_3
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #3,128(%a3)
        bne.w   at_025F0E
        move.w  #0x259,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_025EF4:
        move.l  #0x25efa,(%a4)                  | scene_35_figure_wait_step_4, run now
at_025EFA:                                      | scene_35_figure_wait_step_4
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #4,128(%a3)
        beq.w   at_025F32
at_025F0E:                                      | the shared tail
        jsr     0xe9f8.l
at_025F14:
        jsr     0x24ee.l
at_025F1A:
        rts
        .section .at_025F32,"ax"                | the word table $025F1C lies between
at_025F32:                                      | step 4
        move.w  #17,16(%a4)                     | type 17
        move.w  -0x2966(%a5),%d0
        cmpi.w  #7,%d0
        bne.w   keep_place
        move.b  #0x80,88(%a4)                   | mirrored
        move.w  #64,36(%a4)                     | depth 64
        clr.w   40(%a4)                         | height 0
keep_place:
        add.w   %d0,%d0
        move.w  0x25fc6-0x25f58(%pc,%d0.w),%d0  | the fighter's action
        bset    #6,127(%a4)
at_025F60:
        jsr     0xe9dc.l
at_025F66:
        lea     0x2395a.l,%a6                   | scene_figure_extra_piece
        move.w  #0x8121,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_025F78:
        cmpi.w  #2,-0x2966(%a5)                 | only fighter type 2 has the follower
        bne.w   start_zoom
        clr.b   255(%a4)
        clr.w   130(%a4)
        lea     0x22892.l,%a6                   | follower_piece_constructor
        move.w  #0x9fff,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_025F9C:
start_zoom:
        move.w  #0xb0,114(%a4)                  | scale
        move.l  #0x25fa8,(%a4)                  | scene_35_figure_zoom, run now
at_025FA8:                                      | scene_35_figure_zoom
        addi.w  #16,114(%a4)
        cmpi.w  #255,114(%a4)                   | signed
        bge.w   zoom_full
        jsr     0xe9f8.l
at_025FBE:
        jsr     0x24ee.l
at_025FC4:
        rts
        .section .at_025FDC,"ax"                | the word table $025FC6 lies between
zoom_full:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #-4,130(%a3)                    | zoom complete
        move.w  #255,114(%a4)
        move.l  #0x26008,(%a4)                  | scene_35_figure_talk, next pass
        jsr     0xe9f8.l
at_025FFE:
        jsr     0x24ee.l |=
at_026004:
        rts
at_026006:
        nop                                     | no lasting effect
at_026008:                                      | scene_35_figure_talk
        lea     0x2608e-0x2600a(%pc),%a0        | the message numbers of set 1
        moveq   #1,%d6
        .word   0x6100, (0x2590a-0x26010)&0xffff | bsr.w start_fighter_scene_message
at_026012:
        move.b  #0xff,255(%a4)
        clr.w   130(%a4)
        lea     0x23a40.l,%a6                   | scene_figure_talk_piece
        move.w  #0x8122,%d7
        move.l  %a4,%d6
at_026028:
        jsr     0x126e.l
at_02602E:
        move.l  #0x26034,(%a4)                  | scene_35_figure_talk_loop, run now
at_026034:                                      | scene_35_figure_talk_loop
        jsr     0x22b1e.l                       | step_screen_message
at_02603A:
        move.w  %d7,130(%a4)                    | the message status, for the talk piece
        tst.w   %d0
        bpl.w   at_02605A
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #-5,130(%a3)                    | the message has ended
        move.l  #0x2605a,(%a4)                  | scene_35_figure_hold, next pass
at_02605A:                                      | scene_35_figure_hold
        jsr     0xe9f8.l
at_026060:
        jsr     0x24ee.l
at_026066:
        rts
|@ inside 025E2A 025E28
|@ decode 025E2A "ORI.B #$7F,D6"
|@ inside 025F06 025F04
|@ decode 025F06 "ORI.B #$80,D4"
|@ inside 025F34 025F32
|@ decode 025F34 "ORI.B #$10,(A1)"
|@ inside 026000 025FFE
|@ decode 026000 "ORI.B #$EE,D0"
|@ inside 026002 025FFE
|@ decode 026002 "MOVE.L $4E75(A6),(A2)+"
|@ decode 026006 "NOP" 4
|@ words 025DBC 41FA 02AA 4EB9 0001 21C0 303C 01B3 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 5DDC 366C 000A
|@ words 025DE0 D7FC 0010 0000 0C6B 0002 0080 6600 0060 397C 003C 0016 28BC 0002 5DFC 536C 0016 6400 0038
|@ words 025E04 303C 0006 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 5E1A 082C 0007 007E 6700 0018 303C 0000
|@ words 025E28 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 5E3A 366C 000A D7FC 0010 0000 0C6B 0003 0080 6700
|@ words 025E4C 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 297C 0002 8000 0034 303C 0014 08EC 0006 007F 4EB9
|@ words 025E70 0000 E9DC 28BC 0002 5E7A 0C6C 0140 0020 6C00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC
|@ words 025E94 0000 1326 4E75 41FA 01DA 4EB9 0001 21C0 302D D69A 3940 0010 D040 397B 006C 0080 303C 025A
|@ words 025EB8 08EC 0006 007F 4EB9 0000 E9DC 196D D69E 0070 28BC 0002 5ED0 366C 000A D7FC 0010 0000 0C6B
|@ words 025EDC 0003 0080 6600 002C 303C 0259 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 5EFA 366C 000A D7FC
|@ words 025F00 0010 0000 0C6B 0004 0080 6700 0026 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 025F32 397C 0011 0010 302D D69A 0C40 0007 6600 0012 197C 0080 0058 397C 0040 0024 426C 0028 D040
|@ words 025F56 303B 006E 08EC 0006 007F 4EB9 0000 E9DC 4DF9 0002 395A 3E3C 8121 2C0C 4EB9 0000 126E 0C6D
|@ words 025F7A 0002 D69A 6600 001C 422C 00FF 426C 0082 4DF9 0002 2892 3E3C 9FFF 2C0C 4EB9 0000 126E 397C
|@ words 025F9E 00B0 0072 28BC 0002 5FA8 066C 0010 0072 0C6C 00FF 0072 6C00 0026 4EB9 0000 E9F8 4EB9 0000
|@ words 025FC2 24EE 4E75
|@ words 025FDC 366C 000A D7FC 0010 0000 377C FFFC 0082 397C 00FF 0072 28BC 0002 6008 4EB9 0000 E9F8 4EB9
|@ words 026000 0000 24EE 4E75 4E71 41FA 0084 7C01 6100 F8FA 197C 00FF 00FF 426C 0082 4DF9 0002 3A40 3E3C
|@ words 026024 8122 2C0C 4EB9 0000 126E 28BC 0002 6034 4EB9 0002 2B1E 3947 0082 4A40 6A00 0018 366C 000A
|@ words 026048 D7FC 0010 0000 377C FFFB 0082 28BC 0002 605A 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ chosen 025DEC 4 : the branch and its form
|@ chosen 025E00 4 : the branch and its form
|@ chosen 025E20 4 : the branch and its form
|@ chosen 025E4A 4 : the branch and its form
|@ chosen 025E80 4 : the branch and its form
|@ chosen 025EA4 4 : A5-relative addressing
|@ chosen 025EC4 6 : A5-relative addressing
|@ chosen 025EE0 4 : the branch and its form
|@ chosen 025F0A 4 : the branch and its form
|@ chosen 025F38 4 : A5-relative addressing
|@ chosen 025F40 4 : the branch and its form
|@ chosen 025F66 6 : the form of the address load
|@ chosen 025F78 10 : A5-relative addressing, the branch and its form
|@ chosen 025F8A 6 : the form of the address load
|@ chosen 025FB4 4 : the branch and its form
|@ chosen 026006 2 : a NOP as the filler
|@ chosen 02600E 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 02601C 6 : the form of the address load
|@ chosen 026040 4 : the branch and its form
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 025DCC 1 ignored : the unused high byte of the bit number word
|@ chosen 025E0A 1 ignored : the unused high byte of the bit number word
|@ chosen 025E1C 1 ignored : the unused high byte of the bit number word
|@ chosen 025E6A 1 ignored : the unused high byte of the bit number word
|@ chosen 025EBA 1 ignored : the unused high byte of the bit number word
|@ chosen 025EEA 1 ignored : the unused high byte of the bit number word
|@ chosen 025F46 1 ignored : the unused high byte of the byte immediate word
|@ chosen 025F5C 1 ignored : the unused high byte of the bit number word
|@ chosen 026014 1 ignored : the unused high byte of the byte immediate word
