| Scene 37's closing objects, children of the controller: the closing figure (its record, then
| the fighter's type and flags, action $0022), the hovering piece (action $00FA, sound $1AD3,
| hidden until the controller's step 7, then it sinks at 1.0 while its height's integer word is
| above 0, brakes by $0F0F a pass until its vertical velocity is no longer negative, and bobs on a
| sine of 8.0 over 256 passes) and the still piece (action $011F). Records $0271B0, $0271BE and
| $0271CC; the bytes after them are the message numbers $0271DA, also entered as code.
| Globals (from A5 = $108000): scene_fighter_type $10569A, scene_fighter_flags $10569E.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, queue_sound_command $075302,
| multiply_by_sine $072B90, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_02709C,"ax"
at_02709C:                                      | scene_37_closing_figure_init
        lea     0x271b0-0x2709e(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_0270A6:
        move.w  -0x2966(%a5),16(%a4)            | type := scene_fighter_type
        move.b  -0x2962(%a5),112(%a4)           | scene_fighter_flags
        move.w  #0x22,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0270C2:
        move.l  #0x270c8,(%a4)                  | scene_37_closing_figure_show, run now
at_0270C8:                                      | scene_37_closing_figure_show
        jsr     0xe9f8.l                        | update_object
at_0270CE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0270D4:
        rts
at_0270D6:                                      | scene_37_hovering_piece_init
        lea     0x271be-0x270d8(%pc),%a0
        jsr     0x121c0.l
at_0270E0:
        move.w  #0xfa,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0270F0:
        move.w  #0x1ad3,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0270FA:
        move.l  #0xffff0000,60(%a4)             | vel_height -1.0
at_027102:
        move.l  #0x27108,(%a4)                  | scene_37_hovering_piece_wait, run now
at_027108:                                      | scene_37_hovering_piece_wait
        movea.w 10(%a4),%a3                     | the controller
        adda.l  #0x100000,%a3
        cmpi.w  #7,128(%a3)
        beq.w   hover_start |~ BEQ.W over the RTS
        rts
hover_start:
        move.l  #0x27124,(%a4)                  | scene_37_hovering_piece_descend, run now
at_027124:                                      | scene_37_hovering_piece_descend
        tst.w   40(%a4)                         | the height's integer word, signed
        bgt.w   hover_show
        move.l  #0x27132,(%a4)                  | scene_37_hovering_piece_brake, run now
at_027132:                                      | scene_37_hovering_piece_brake
        addi.l  #0xf0f,60(%a4)
        bmi.w   hover_show
        move.l  #0xfff80000,40(%a4)             | height -8.0
        clr.l   60(%a4)
        move.b  #0xc0,128(%a4)                  | the bob's angle
        move.l  #0x27156,(%a4)                  | scene_37_hovering_piece_bob, run now
at_027156:                                      | scene_37_hovering_piece_bob
        move.b  128(%a4),%d1
        addq.b  #1,128(%a4)
        move.l  #0x80000,%d0                    | 8.0
        jsr     0x72b90.l                       | multiply_by_sine
at_02716A:
        addi.l  #0x8000,%d0                     | + 0.5
        move.l  %d0,40(%a4)
hover_show:
        jsr     0xe9f8.l
at_02717A:
        jsr     0x24ee.l
at_027180:
        rts
at_027182:                                      | scene_37_closing_still_init
        lea     0x271cc-0x27184(%pc),%a0
        jsr     0x121c0.l
at_02718C:
        move.w  #0x11f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02719C:
        move.l  #0x271a2,(%a4)                  | scene_37_closing_still_show, run now
at_0271A2:                                      | scene_37_closing_still_show
        jsr     0xe9f8.l
at_0271A8:
        jsr     0x24ee.l
at_0271AE:
        rts

        .section .at_0271DA,"ax"
at_0271DA:                                      | the message numbers, as code
        .word   0x0a16, 0x0001                  | eori.b #1,(a6)
        .word   0x070b, 0x4eb9                  | movep.w $4eb9(a3),d3
        .word   0x0000, 0x00f8                  | ori.b #$f8,d0
        jsr     0x24ee.l                        | add_object_to_display_list
at_0271EC:
        rts
|@ inside 027100 0270FA
|@ decode 027100 "ORI #$BC,CCR"
|@ inside 027104 027102
|@ decode 027104 "ORI.B #$08,D2"
|@ inside 027120 02711E
|@ decode 027120 "ORI.B #$24,D2"
|@ decode 0271DA "EORI.B #$01,(A6)"
|@ decode 0271DE "MOVEP.W $4EB9(A3),D3"
|@ decode 0271E2 "ORI.B #$F8,D0"
|@ chosen 0271DC 1 ignored : the unused high byte of an EORI.B immediate
|@ chosen 0271E4 1 ignored : the unused high byte of an ORI.B immediate
|@ words 02709C 41FA 0112 4EB9 0001 21C0 396D D69A 0010 196D D69E 0070 303C 0022 08EC 0006 007F 4EB9 0000
|@ words 0270C0 E9DC 28BC 0002 70C8 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 41FA 00E6 4EB9 0001 21C0 303C 00FA
|@ words 0270E4 08EC 0006 007F 4EB9 0000 E9DC 303C 1AD3 4EB9 0007 5302 297C FFFF 0000 003C 28BC 0002 7108
|@ words 027108 366C 000A D7FC 0010 0000 0C6B 0007 0080 6700 0004 4E75 28BC 0002 7124 4A6C 0028 6E00 004A
|@ words 02712C 28BC 0002 7132 06AC 0000 0F0F 003C 6B00 0038 297C FFF8 0000 0028 42AC 003C 197C 00C0 0080
|@ words 027150 28BC 0002 7156 122C 0080 522C 0080 203C 0008 0000 4EB9 0007 2B90 0680 0000 8000 2940 0028
|@ words 027174 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 41FA 0048 4EB9 0001 21C0 303C 011F 08EC 0006 007F 4EB9
|@ words 027198 0000 E9DC 28BC 0002 71A2 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0271DA 0A16 0001 070B 4EB9 0000 00F8 4EB9 0000 24EE 4E75
|@ chosen 027118 4 : BEQ.W over the RTS
|@ chosen 0270A6 12 : A5-relative addressing
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0270B8 1 ignored : the unused high byte of the bit number word
|@ chosen 0270E6 1 ignored : the unused high byte of the bit number word
|@ chosen 02714C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027192 1 ignored : the unused high byte of the bit number word
