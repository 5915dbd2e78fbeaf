| Trail followers: take depth, facing, scale and a first X from their leader once, pick their
| action by the leader's variant word, then sit every frame at the leader's X minus their
| distance (negated by facing, scaled by the scale byte) until the leader's end flag is negative.

        .section .at_016FBE,"ax"
at_016FBE:                                      | trail_follower_near_start
        bsr.w   at_016FFA                       | trail_follower_init
at_016FC2:
        move.l  #0x800000,128(%a4)              | distance 128.0
        move.l  #0x170c0,(%a4)
        rts
at_016FD2:                                      | trail_follower_far_start
        bsr.w   at_016FFA
at_016FD6:
        move.l  #0x1100000,128(%a4)             | distance 272.0
        move.l  #0x170c0,(%a4)
        rts
|@ words 016FBE 6100 003A 297C 0080 0000 0080 28BC 0001 70C0 4E75
|@ words 016FD2 6100 0026 297C 0110 0000 0080 28BC 0001 70C0 4E75

        .section .at_016FFA,"ax"
at_016FFA:                                      | trail_follower_init
        movea.w 10(%a4),%a3
at_016FFE:
        adda.l  #0x100000,%a3                   | the leader
|@ inside 017000 016FFE
|@ decode 017000 "ORI.B #$00,(A0)"
at_017004:
        lea     0x17554-0x17006(%pc),%a0
        jsr     0x121c0-0x1700a(%pc)            | init_object_from_record
|@ decode 017008 "JSR -$4E4A(PC)"
at_01700C:
        move.w  114(%a3),114(%a4)               | scale
        move.w  32(%a3),32(%a4)                 | X word
        move.w  36(%a3),36(%a4)                 | depth
at_01701E:
        move.b  88(%a3),88(%a4)                 | facing
|@ inside 017020 01701E
|@ decode 017020 "ORI.W #$0058,(A0)+"
at_017024:
        add.w   138(%a3),%d0                    | D0 is 0 on entry from the task runner
        move.w  0x1703a-0x1702a(%pc,%d0.w),%d0  | action by the leader's variant
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017038:
        rts
|@ words 016FFA 366C 000A D7FC 0010 0000 41FA 054E 4EBA B1B6
|@ words 01700C 396B 0072 0072 396B 0020 0020 396B 0024 0024 196B 0058 0058
|@ words 017024 D06B 008A 303B 0010 08EC 0006 007F 4EB9 0000 E9DC 4E75

        .section .at_0170C0,"ax"
at_0170C0:                                      | trail_follower_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  136(%a3),%d0                    | leader's end flag
        bmi.w   at_017110
        move.l  32(%a3),32(%a4)
        move.l  128(%a4),%d0
        jsr     0xefb6.l                        | negate_by_facing
at_0170E2:
        moveq   #1,%d2
        add.b   115(%a4),%d2                    | scale byte + 1
        bcs.w   at_0170FE                       | $FF: full size
        move.w  %d0,%d1
        mulu.w  %d2,%d1
        lsr.l   #8,%d1
        swap    %d1
        swap    %d0
        mulu.w  %d2,%d0
        lsr.l   #8,%d0
        swap    %d0
        move.w  %d1,%d0                         | the scaled fraction lies in D1's upper word
at_0170FE:
        sub.l   %d0,32(%a4)
at_017102:
        jsr     0xe9f8.l                        | update_object
|@ inside 017104 017102
|@ decode 017104 "ORI.B #$F8,D0"
at_017108:                                      | trail_follower_display_tail
        jsr     0x24ee.l                        | add_object_to_display_list
at_01710E:
        rts
at_017110:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 0170C0 366C 000A D7FC 0010 0000 302B 0088 6B00 0040 296B 0020 0020 202C 0080 4EB9 0000 EFB6
|@ words 0170E2 7401 D42C 0073 6500 0014 3200 C2C2 E089 4841 4840 C0C2 E088 4840 3001 91AC 0020
|@ words 017102 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ chosen 0170CE 4 : a BMI.W to the removal code after the display tail
|@ chosen 0170E8 22 : a BCS.W over the scaling, two MULU.W by D2 with LSR.L #8 and SWAP, and the SUB.L, which fit $017102
|@ chosen 017110 8 : the removal store and RTS after the display tail
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01702E 1 ignored : the unused high byte of the bit number word
