| The CHESSMAN object's first handler (chessman_setup to the stage-map code) and load_table_target.
| The board-scene parent creates it (priority $8200, the parent as its parent). It tags itself,
| starts an action chosen from the side in play's fighter number and the flow state, stands on the
| previous stage's square of scene_position_table ($02183C: 16 entries {X word, Y word}) and keeps
| the current square as its target in +128/+132, then takes one 64th of the horizontal distance as
| its speed, faces the target, sets its scale from its depth and installs chessman_wait_phase_2.
| Task block: pos_x +32, pos_y +36, speed_x +64, facing_flags +88, side flags +112,
| object_flags +127, target +128/+132.
| Globals (A5 = $108000): fighter_number_1/2 $10561C/$10561E, fighter_flags_init_1/2
| $105624/$105625, match_player_sides $1041D6, stage_number $105626, previous_stage_number
| $105628, flow_progress $10562A, scene_stage_number $10E06C.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, set_scale_from_depth $021C18.

        .section .at_021750,"ax"
at_021750:                                      | chessman_object
        move.l  #0x43484553,24(%a4)             | "CHES"
        move.l  #0x534d414e,28(%a4)             | "SMAN"
        lea     0x21ccc-0x21762(%pc),%a0        | the init record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 021750 297C 4348 4553 0018 297C 534D 414E 001C 41FA 056A 4EB9 0001 21C0
|@ path 021750 to exit = 76 4
at_02176A:                                      | the side in play: side 1 only when match_player_sides is 1
        move.w  -0x29e4(%a5),%d0                | fighter_number_1
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
at_021778:
        beq.w   at_021784
        move.w  -0x29e2(%a5),%d0                | fighter_number_2
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
at_021784:
        move.b  %d1,112(%a4)
        move.w  #0x0046,%d1                     | action base on the way to a new square
        move.w  -0x29d8(%a5),%d2                | previous_stage_number
        cmp.w   -0x29da(%a5),%d2                | stage_number
at_021794:
        bne.w   at_02179C
        move.w  #0x0132,%d1                     | action base when the square stays the same
at_02179C:
        cmpi.w  #12,-0x29d6(%a5)                | flow_progress
at_0217A2:
        bne.w   at_0217B8
        cmpi.w  #3,%d0                          | fighters 0 to 3 take the special action in state 12
        bgt.w   at_0217CC
        clr.b   112(%a4)
        moveq   #0,%d1
        move.w  #0x018e,%d0
at_0217B8:
        cmpi.w  #13,-0x29d6(%a5)                | flow_progress
        bne.w   at_0217CC
        clr.b   112(%a4)
        moveq   #0,%d1
        move.w  #0x018f,%d0
at_0217CC:
        add.w   %d1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 02176A 302D D61C 122D D624 0C6D 0001 C1D6 6700 000A 302D D61E 122D D625
|@ words 021784 1941 0070 323C 0046 342D D628 B46D D626 6600 0006 323C 0132
|@ words 02179C 0C6D 000C D62A 6600 0014 0C40 0003 6E00 0020 422C 0070 7200 303C 018E
|@ words 0217B8 0C6D 000D D62A 6600 000C 422C 0070 7200 303C 018F D041 08EC 0006 007F 4EB9 0000 E9DC
|@ path 02176A to 021778 = 40 3                 | the side 1 loads and the test
|@ path 021778 t to 021784 = 10 1                | match_player_sides 1
|@ path 021778 n to 021784 = 36 3                | side 2
|@ path 021784 to 021794 = 44 4
|@ path 021794 t to 02179C = 10 1                | stages differ
|@ path 021794 n to 02179C = 20 2                | same square
|@ path 02179C to 0217A2 = 16 1
|@ path 0217A2 t t to 0217CC = 36 3              | flow_progress neither 12 nor 13
|@ path 0217A2 t n to 0217CC = 66 6              | 13
|@ path 0217A2 n t to 0217CC = 30 3              | 12, fighter above 3
|@ path 0217A2 n n t to 0217CC = 86 8            | 12, fighter 3 or less
|@ path 0217CC to exit = 44 3
|@ path 02176A t t t t to exit = 200 16
|@ path 02176A n n n n t to exit = 286 24
|@ chosen 0217A6 8 : the fighter test as CMPI.W #3 with a word BGT (CMP.W #3,D0 and a test against 4 cost the same)
at_0217DA:                                      | the start square and the target square
        move.w  -0x29d8(%a5),%d0                | previous_stage_number
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  0x58(%pc,%d0.w),32(%a4)         | scene_position_table X
        clr.w   34(%a4)
        move.w  0x50(%pc,%d0.w),36(%a4)         | its Y
        clr.w   38(%a4)
        move.w  0x606c(%a5),%d0                 | scene_stage_number
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  0x3c(%pc,%d0.w),128(%a4)        | target X
at_021804:
        clr.w   130(%a4)
        move.w  0x34(%pc,%d0.w),132(%a4)        | target Y
        clr.w   134(%a4)
at_021812:
        clr.b   88(%a4)                         | facing right
at_021816:
        move.l  128(%a4),%d0
        sub.l   32(%a4),%d0
        asr.l   #6,%d0                          | a 64th of the distance, rounded down
        bpl.w   at_02182C
        neg.l   %d0
        move.b  #0x80,88(%a4)                   | the target lies to the left
at_02182C:
        move.l  %d0,64(%a4)                     | speed_x
        jsr     0x21c18-0x21832(%pc)            | set_scale_from_depth
|@ words 0217DA 302D D628 D040 D040 397B 0058 0020 426C 0022 397B 0050 0024 426C 0026
|@ words 0217F6 302D 606C D040 D040 397B 003C 0080 426C 0082 397B 0034 0084 426C 0086
|@ words 021812 422C 0058 202C 0080 90AC 0020 EC80 6A00 000A 4480 197C 0080 0058 2940 0040 4EBA 03E6
|@ decode 0217E2 "MOVE.W $58(PC,D0.W),$20(A4)"
|@ decode 021830 "JSR $3E6(PC)"
|@ cycles 021830 18
|@ chosen 021820 4 : the sign test as a word BPL (BGE is the same after the shift, which clears V)
|@ path 0217DA t to exit = 306 21
|@ path 0217DA n to exit = 330 23
|@ path 021804 t to exit = 168 10
| Entered inside the target loads: $021800 is the X load's extension word, $021806 and $02180C the
| Y load's; $02180A its index word. Each runs ORs and rejoins at the facing code.
|@ inside 021800 0217FE
|@ decode 021800 "ORI #$80,CCR"
|@ path 021800 t to exit = 188 11
|@ inside 021806 021804
|@ decode 021806 "ORI.L #$397B0034,D2"
|@ inside 02180C 021808
|@ decode 02180C "ORI.L #$426C0086,D4"
|@ path 021806 t to exit = 146 9
|@ inside 02180A 021808
|@ decode 02180A "ORI.B #$84,$6C(A4,D4.W)"
|@ decode 021810 "ORI.L #$422C0058,D6"
|@ path 02180A t to exit = 136 8
|@ path 02180A n to exit = 160 10
|@ path 02180C t to exit = 130 8
|@ path 02180C n to exit = 154 10
at_021834:
        move.l  #0x21896,(%a4)                  | chessman_wait_phase_2 from the next pass
        rts
|@ words 021834 28BC 0002 1896 4E75
|@ path 021834 to exit = 36 2

        .section .at_02187C,"ax"
at_02187C:                                      | load_table_target: D0.w = a square
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  -0x46(%pc,%d0.w),128(%a4)       | scene_position_table X
        clr.w   130(%a4)
        move.w  -0x4e(%pc,%d0.w),132(%a4)       | its Y
        clr.w   134(%a4)
        rts
|@ words 02187C D040 D040 397B 00BA 0080 426C 0082 397B 00B2 0084 426C 0086 4E75
|@ decode 021880 "MOVE.W -$46(PC,D0.W),$80(A4)"
|@ path 02187C to exit = 100 7
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0217D0 1 ignored : the unused high byte of the bit number word
|@ chosen 021828 1 ignored : the unused high byte of the byte immediate word
