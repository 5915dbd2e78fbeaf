| Trail leader: makes a near and a far follower, flies at a random speed signed by its facing
| until its X position reaches a limit (1200.0 for variant A, -560.0 for variant B, met from
| below or above by the facing), sets the end flag that the followers watch, then hands its
| creator's completion word $FFFF once that word is 0 and removes itself.

        .section .at_016E5C,"ax"
at_016E5C:                                      | trail_leader_constructor_a
        lea     0x17538-0x16e5e(%pc),%a0
        jsr     0x121c0-0x16e62(%pc)            | init_object_from_record
|@ decode 016E60 "JSR -$4CA2(PC)"
at_016E64:
        move.w  #0x33,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016E74:
        clr.w   138(%a4)                        | follower variant 0
        move.l  #0x16ebe,(%a4)
        rts
|@ words 016E5C 41FA 06DA 4EBA B35E 303C 0033 08EC 0006 007F 4EB9 0000 E9DC 426C 008A 28BC 0001 6EBE 4E75

        .section .at_016E82,"ax"
at_016E82:                                      | trail_leader_constructor_random
        lea     0x17538-0x16e84(%pc),%a0
        jsr     0x121c0-0x16e88(%pc)            | init_object_from_record
|@ decode 016E86 "JSR -$4CC8(PC)"
at_016E8A:
        move.w  #0x34,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016E9A:
        move.w  #2,138(%a4)                     | follower variant 2
        move.l  #0x16ebe,(%a4)
        jsr     0x72e80.l                       | random_byte
at_016EAC:
        andi.w  #0xf,%d0
        beq.w   at_016EB6                       | one in sixteen: no followers
        rts
at_016EB6:
        move.l  #0x16ee2,(%a4)
        rts
|@ words 016E82 41FA 06B4 4EBA B338 303C 0034 08EC 0006 007F 4EB9 0000 E9DC
|@ words 016E9A 397C 0002 008A 28BC 0001 6EBE 4EB9 0007 2E80 0240 000F 6700 0004 4E75 28BC 0001 6EE2 4E75
|@ chosen 016EB0 6 : a BEQ.W over an RTS to the second handler store, which fits $016EBE

at_016EBE:                                      | trail_leader_spawn_followers_a
        lea     0x16fbe.l,%a6                   | trail_follower_near_start
        move.w  #0x5200,%d7
        move.l  %a4,%d6                         | parent: this leader
        jsr     0x126e.l                        | create_task
at_016ED0:
        lea     0x16fd2.l,%a6                   | trail_follower_far_start
        move.w  #0x5300,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016EE2:                                      | trail_leader_launch_a
        jsr     0x72e80.l                       | random_byte
at_016EE8:
        andi.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0                         | long index
        move.l  0x16f12-0x16ef2(%pc,%d0.w),%d0  | speed
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_016EFA:
        clr.l   128(%a4)
        move.l  #0x04b00000,132(%a4)            | X limit 1200.0
        clr.w   136(%a4)                        | end flag
at_016F0A:
        move.l  #0x1703e,(%a4)
|@ inside 016F0E 016F0A
|@ decode 016F0E "MOVEQ #62,D0"
at_016F10:
        rts
|@ words 016EBE 4DF9 0001 6FBE 3E3C 5200 2C0C 4EB9 0000 126E 4DF9 0001 6FD2 3E3C 5300 2C0C 4EB9 0000 126E
|@ words 016EE2 4EB9 0007 2E80 0240 0001 D040 D040 203B 0020 4EB9 0000 EFA6
|@ words 016EFA 42AC 0080 297C 04B0 0000 0084 426C 0088 28BC 0001 703E 4E75
|@ chosen 016EBE 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ chosen 016ED0 2 : the same choice for the far follower
|@ chosen 016EE8 8 : the index as ANDI.W #1 and two ADD.W D0,D0, which fit the table read and $016EFA

        .section .at_016F1A,"ax"
at_016F1A:                                      | trail_leader_constructor_b
        lea     0x17546-0x16f1c(%pc),%a0
        jsr     0x121c0-0x16f20(%pc)            | init_object_from_record
|@ decode 016F1E "JSR -$4D60(PC)"
at_016F22:
        move.w  #0x33,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016F32:
        clr.w   138(%a4)
        move.l  #0x16f66,(%a4)
        rts
|@ words 016F1A 41FA 062A 4EBA B2A0 303C 0033 08EC 0006 007F 4EB9 0000 E9DC 426C 008A 28BC 0001 6F66 4E75

        .section .at_016F40,"ax"
at_016F40:                                      | trail_leader_constructor_c
        lea     0x17546-0x16f42(%pc),%a0
        jsr     0x121c0-0x16f46(%pc)            | init_object_from_record
|@ decode 016F44 "JSR -$4D86(PC)"
at_016F48:
        move.w  #0x34,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016F58:
        move.w  #2,138(%a4)
        move.l  #0x16f66,(%a4)
        rts
|@ words 016F40 41FA 0604 4EBA B27A 303C 0034 08EC 0006 007F 4EB9 0000 E9DC 397C 0002 008A 28BC 0001 6F66 4E75

at_016F66:                                      | trail_leader_spawn_followers_b
        lea     0x16fbe.l,%a6
        move.w  #0x5200,%d7
at_016F70:                                      | trail_leader_launch_b
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016F78:
        lea     0x16fd2.l,%a6
        move.w  #0x5300,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016F8A:
        jsr     0x72e80.l                       | random_byte
at_016F90:
        andi.w  #1,%d0
        addi.l  #0x1ffff,%d0
        andi.l  #0x38000,%d0                    | 1.5 for an even byte, 2.0 for an odd one
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_016FA6:
        clr.l   128(%a4)
        move.l  #0xfdd00000,132(%a4)            | X limit -560.0
        clr.w   136(%a4)
        move.l  #0x1703e,(%a4)
        rts
|@ words 016F66 4DF9 0001 6FBE 3E3C 5200 2C0C 4EB9 0000 126E 4DF9 0001 6FD2 3E3C 5300 2C0C 4EB9 0000 126E
|@ words 016F8A 4EB9 0007 2E80 0240 0001 0680 0001 FFFF 0280 0003 8000 4EB9 0000 EFA6
|@ words 016FA6 42AC 0080 297C FDD0 0000 0084 426C 0088 28BC 0001 703E 4E75
|@ chosen 016F66 2 : A6 loaded by LEA of the absolute long address, as in variant A
|@ chosen 016F78 2 : the same choice for the far follower

        .section .at_01703E,"ax"
at_01703E:                                      | trail_leader_start_run
        move.w  #60,22(%a4)
        move.l  #0x1704a,(%a4)
at_01704A:                                      | trail_leader_countdown_handler
        subq.w  #1,22(%a4)
        bcc.w   at_017062
        move.w  #0x18d9,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01705C:
        move.l  #0x17062,(%a4)
at_017062:                                      | trail_leader_run_handler
        jsr     0xe9f8.l                        | update_object
at_017068:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01706E:
        tst.b   88(%a4)                         | facing
        bmi.w   at_017086
        move.l  32(%a4),%d0
        cmp.l   132(%a4),%d0
        blt.w   at_0170B0                       | still below the limit
        bra.w   at_017092
at_017086:
        move.l  32(%a4),%d0
        cmp.l   132(%a4),%d0
        bgt.w   at_0170B0                       | still above the limit
at_017092:
        move.w  #0xffff,136(%a4)                | end flag for the followers
        move.l  #0x1709e,(%a4)
at_01709E:                                      | trail_leader_report_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | creator
        move.w  146(%a3),%d0                    | completion word
        beq.w   at_0170B2
at_0170B0:
        rts
at_0170B2:
        move.w  #0xffff,146(%a3)
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 01703E 397C 003C 0016 28BC 0001 704A 536C 0016 6400 0012 303C 18D9 4EB9 0007 5302 28BC 0001 7062
|@ words 017062 4EB9 0000 E9F8 4EB9 0000 24EE 4A2C 0058 6B00 0012 202C 0020 B0AC 0084 6D00 0030 6000 000E
|@ words 017086 202C 0020 B0AC 0084 6E00 0020 397C FFFF 0088 28BC 0001 709E
|@ words 01709E 366C 000A D7FC 0010 0000 302B 0092 6700 0004 4E75 377C FFFF 0092 28BC 0000 1326 4E75
|@ chosen 017072 38 : a BMI.W on the facing to a second copy of the load and compare, each with its word branch to the report state's RTS, and the end-flag store, which fit $01709E
|@ chosen 0170AC 12 : a BEQ.W over an RTS to the completion store in the MOVE.W #imm,d16(A3) form, which with the removal fit $0170C0
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 016E6A 1 ignored : the unused high byte of the bit number word
|@ chosen 016E90 1 ignored : the unused high byte of the bit number word
|@ chosen 016F28 1 ignored : the unused high byte of the bit number word
|@ chosen 016F4E 1 ignored : the unused high byte of the bit number word
