| The two scaling figures of scene set 33 (priorities $9041 and $9042, the master as parent):
| action $F0 from their records at $02529A and $0252A8, each with its sound command ($18C6,
| $18C7) in +128; 70 counted down only in the master's phase 7, then at phase 10 the sound once
| and the scale byte (+114) lowered by 2 a turn down to $80, where it stays.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, queue_sound_command $075302.

        .section .at_0251A6,"ax"
at_0251A6:                                      | scaling_figure_start_1
        lea     0x2529a-0x251a8(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_0251B0:
        move.w  #0xf0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0251C0:
        move.w  #0x18c6,128(%a4)                | its sound command
        move.w  #70,22(%a4)
        move.l  #0x25202,(%a4)                  | scaling_figure_countdown, next turn
        rts
at_0251D4:                                      | scaling_figure_start_2
        lea     0x252a8-0x251d6(%pc),%a0
        jsr     0x121c0.l
at_0251DE:
        move.w  #0xf0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0251EE:
        move.w  #0x18c7,128(%a4)
        move.w  #70,22(%a4)
        move.l  #0x25202,(%a4)
at_025200:
        rts
at_025202:                                      | scaling_figure_countdown
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #7,128(%a3)                     | phase 7: count
        beq.w   scaling_count
        jsr     0xe9f8.l                        | update_object
at_02521C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_025222:
        rts
scaling_count:
        subq.w  #1,22(%a4)
        bcc.w   at_025232
at_02522C:
        move.l  #0x25240,(%a4)                  | scaling_figure_await_cue, next turn
at_025232:
        jsr     0xe9f8.l
at_025238:
        jsr     0x24ee.l
at_02523E:
        rts
at_025240:                                      | scaling_figure_await_cue
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #10,128(%a3)                    | phase 10: shrink
        beq.w   scaling_cue
        jsr     0xe9f8.l
at_02525A:
        jsr     0x24ee.l
at_025260:
        rts
scaling_cue:
        move.w  128(%a4),%d0                    | its sound command, once
        jsr     0x75302.l                       | queue_sound_command
at_02526C:
        move.l  #0x25272,(%a4)                  | scaling_figure_shrink, run now
at_025272:                                      | scaling_figure_shrink
        subq.b  #2,114(%a4)                     | the scale byte
        cmpi.b  #0x80,114(%a4)
        bhi.w   at_02528C
        move.b  #0x80,114(%a4)                  | not below $80
        move.l  #0x2528c,(%a4)                  | scaling_figure_hold, run now
at_02528C:                                      | scaling_figure_hold
        jsr     0xe9f8.l
at_025292:
        jsr     0x24ee.l
at_025298:
        rts
|@ words 0251A6 41FA 00F2 4EB9 0001 21C0 303C 00F0 08EC 0006 007F 4EB9 0000 E9DC 397C 18C6 0080 397C 0046 0016 28BC 0002 5202 4E75
|@ words 0251D4 41FA 00D2 4EB9 0001 21C0 303C 00F0 08EC 0006 007F 4EB9 0000 E9DC 397C 18C7 0080 397C 0046 0016 28BC 0002 5202 4E75
|@ words 025202 366C 000A D7FC 0010 0000 0C6B 0007 0080 6700 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 025224 536C 0016 6400 0008 28BC 0002 5240 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 025240 366C 000A D7FC 0010 0000 0C6B 000A 0080 6700 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 025262 302C 0080 4EB9 0007 5302 28BC 0002 5272 552C 0072 0C2C 0080 0072 6200 000E 197C 0080 0072
|@ words 025286 28BC 0002 528C 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 0251C8 0251C6
|@ decode 0251C8 "ORI.W #$0016,D6"
|@ inside 0251CE 0251CC
|@ decode 0251CE "ORI.B #$02,D2"
|@ chosen 0251A6 4 : a PC-relative LEA of the record
|@ chosen 0251B0 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 0251C0 8 : MOVE.W #,d16(A4) for the sound and the opcode of the countdown's store (its immediate and the handler store are fixed by the words taken as ORIs)
|@ chosen 0251D4 4 : a PC-relative LEA of the record
|@ chosen 0251DE 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 0251EE 18 : MOVE.W #,d16(A4) for the sound and the countdown, the handler store
|@ chosen 025202 20 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BEQ.W to the count
|@ chosen 025222 16 : RTS, SUBQ.W on d16(A4), BCC.W past the handler store, the handler store
|@ chosen 025240 20 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BEQ.W to the cue
|@ chosen 025260 6 : RTS, MOVE.W of the sound command
|@ chosen 02526C 32 : the handler stores, SUBQ.B and CMPI.B on the scale byte, BHI.W to the drawing, MOVE.B # of $80
