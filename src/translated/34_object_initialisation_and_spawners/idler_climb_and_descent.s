| The idler object's climb-away behaviour and its shared animation wait, $012E02-$012FAE:
|   idler_object_action_93    - plays action $93 to its end, then picks the next behaviour;
|   idler_object_climb_away   - plays action $91, then climbs with action $92 until the height
|                               is 256 or more, stays off screen for 181 passes and comes back
|                               down from height 284 toward one of two X positions of a table;
|   idler_anim_end_wait       - moves and draws the object until its animation has ended, then
|                               continues at the handler left in pending_handler (+12).
| Calls are JSR abs.l throughout; set_object_action is always preceded by D0.w := action and
| bit 6 of object_flags (+127) set.

        .section .at_012E02,"ax"
at_012E02:                                      | idler_object_action_93
        move.w  #0x0093,%d0
        bset    #6,127(%a4)                     | object_flags: new action
        jsr     0xe9dc.l                        | set_object_action
|@ words 012E02 303C 0093 08EC 0006 007F 4EB9 0000 E9DC
|@ chosen 012E06 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
at_012E12:
        move.l  #0x00012f94,%d0                 | idler_anim_end_wait
        move.l  #0x00012d3e,%d1                 | then idler_object_pick
        jsr     0x12e8.l                        | set_task_handler
|@ words 012E12 203C 0001 2F94 223C 0001 2D3E 4EB9 0000 12E8
|@ chosen 012E12 12 : the two handler loads, D0 first
at_012E24:
        jsr     0xe9f8.l                        | update_object
at_012E2A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012E30:
        rts
|@ words 012E24 4EB9 0000 E9F8 4EB9 0000 24EE 4E75

at_012E32:                                      | idler_object_climb_away
        move.w  #0x0091,%d0
        bset    #6,127(%a4)
at_012E3C:
        jsr     0xe9dc.l                        | set_object_action
|@ words 012E32 303C 0091 08EC 0006 007F 4EB9 0000 E9DC
|@ chosen 012E36 4 : BSET for bit 6, as at $012E06
at_012E42:
        move.l  #0x00012f94,%d0                 | idler_anim_end_wait
        move.l  #0x00012e62,%d1                 | then idler_object_climb_start
        jsr     0x12e8.l                        | set_task_handler
at_012E54:
        jsr     0xe9f8.l                        | update_object
at_012E5A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012E60:
        rts
|@ words 012E42 203C 0001 2F94 223C 0001 2E62 4EB9 0000 12E8 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ chosen 012E42 12 : the two handler loads, D0 first

at_012E62:                                      | idler_object_climb_start
        move.l  #0x0002c000,60(%a4)             | vel_height 2.75
        move.l  #0x00028000,64(%a4)             | speed_x 2.5
        jsr     0xefa2.l                        | set_velocity_x_from_speed
|@ words 012E62 297C 0002 C000 003C 297C 0002 8000 0040 4EB9 0000 EFA2
at_012E78:                                      | climb loop
        cmpi.w  #0x0100,40(%a4)                 | height word (signed) 256 or more:
        bge.w   at_012EB0                       | leave the display
|@ words 012E78 0C6C 0100 0028 6C00 0030
|@ inside 012E7C 012E78
|@ decode 012E7C "ORI.B #$00,$30(A0)"
        move.w  #0x0092,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 012E82 303C 0092 08EC 0006 007F 4EB9 0000 E9DC
|@ chosen 012E86 4 : BSET for bit 6, as at $012E06
at_012E92:
        move.l  #0x00012e98,(%a4)               | handler := idler_object_climb_step
at_012E98:                                      | idler_object_climb_step
        btst    #7,126(%a4)                     | anim_flags: action $92 over?
        bne.w   at_012E78                       | test the height again
        jsr     0xe9f8.l                        | update_object
at_012EA8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012EAE:
        rts
|@ words 012E92 28BC 0001 2E98 082C 0007 007E 6600 FFD8 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ chosen 012E98 10 : BTST #7 and a word branch back for the end test
at_012EB0:
        move.w  #180,22(%a4)                    | countdown
        move.l  #0x00012ebc,(%a4)               | handler := idler_object_offscreen_wait
at_012EBC:                                      | idler_object_offscreen_wait
        subq.w  #1,22(%a4)
        bcs.w   at_012EC6                       | borrowed: the wait is over
        rts
at_012EC6:
        move.l  #0x00012ece,(%a4)               | handler := idler_object_descent_start
        rts
|@ words 012EB0 397C 00B4 0016 28BC 0001 2EBC 536C 0016 6500 0004 4E75 28BC 0001 2ECE 4E75
|@ chosen 012EBC 8 : SUBQ on the count and a word branch (SUBI with a short one is as long)

at_012ECE:                                      | idler_object_descent_start
        eori.b  #0x80,88(%a4)                   | facing flipped
        move.l  #0x011c0000,40(%a4)             | height 284.0
        jsr     0x72e80.l                       | random_byte
|@ words 012ECE 0A2C 0080 0058 297C 011C 0000 0028 4EB9 0007 2E80
at_012EE2:
        andi.w  #4,%d0
        move.l  (0x3c,%pc,%d0.w),%d1        | idler_descent_target_x at $012F24
        andi.l  #0xffff0000,32(%a4)             | pos_x fraction cleared
        move.l  32(%a4),%d2
        sub.l   %d2,%d1
        asr.l   #7,%d1                          | 128 steps to the target
        move.l  %d1,52(%a4)                     | vel_x
        move.l  #0xfffe0000,60(%a4)             | vel_height -2.0
        move.w  #0x0092,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 012EE2 0240 0004 223B 003C 02AC FFFF 0000 0020 242C 0020 9282 EE81 2941 0034
|@ words 012EFE 297C FFFE 0000 003C 303C 0092 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 012EE6 "MOVE.L $3C(PC,D0.W),D1"
|@ chosen 012EE2 4 : ANDI.W for the mask (AND.W #imm is as long)
|@ chosen 012F0A 4 : BSET for bit 6, as at $012E06
at_012F16:
        move.w  #0x0080,22(%a4)                 | countdown 128
        move.l  #0x00012f2c,(%a4)               | handler := idler_object_descent_step
at_012F22:
        rts
|@ words 012F16 397C 0080 0016 28BC 0001 2F2C 4E75
|@ inside 012F1E 012F1C
|@ decode 012F1E "ORI.B #$2C,D1"
|@ chosen 012F16 6 : the countdown store as elsewhere
| The two longs of idler_descent_target_x at $012F24 are ROM data: left unplaced.

        .section .at_012F2C,"ax"
at_012F2C:                                      | idler_object_descent_step
        subq.w  #1,22(%a4)
        bcs.w   at_012F5C                       | borrowed: the descent is over
        cmpi.w  #0x0020,22(%a4)
        bne.w   at_012F4E
        move.w  #0x0092,%d0                     | descent action again
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_012F4E:
        jsr     0xe9f8.l                        | update_object
at_012F54:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012F5A:
        rts
|@ words 012F2C 536C 0016 6500 002A 0C6C 0020 0016 6600 0012 303C 0092 08EC 0006 007F 4EB9 0000 E9DC
|@ words 012F4E 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ chosen 012F2C 8 : SUBQ on the count and a word branch (SUBI with a short one is as long)
|@ chosen 012F3A 4 : a word branch over the action start
|@ chosen 012F42 4 : BSET for bit 6, as at $012E06
at_012F5C:
        clr.l   52(%a4)                         | vel_x
        clr.l   60(%a4)                         | vel_height
        move.w  #0x0093,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_012F74:
        move.l  #0x00012f94,%d0                 | idler_anim_end_wait
        move.l  #0x00012dd2,%d1                 | then idler_object_action_91
        jsr     0x12e8.l                        | set_task_handler
at_012F86:
        jsr     0xe9f8.l                        | update_object
at_012F8C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012F92:
        rts
|@ words 012F5C 42AC 0034 42AC 003C 303C 0093 08EC 0006 007F 4EB9 0000 E9DC
|@ words 012F74 203C 0001 2F94 223C 0001 2DD2 4EB9 0000 12E8 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ chosen 012F68 4 : BSET for bit 6, as at $012E06
|@ chosen 012F74 12 : the two handler loads, D0 first

at_012F94:                                      | idler_anim_end_wait
        jsr     0xe9f8.l                        | update_object
at_012F9A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012FA0:
        btst    #7,126(%a4)                     | anim_flags: ended?
        beq.w   at_012FAE
        move.l  12(%a4),(%a4)                   | handler := pending_handler
at_012FAE:
        rts
|@ words 012F94 4EB9 0000 E9F8 4EB9 0000 24EE 082C 0007 007E 6700 0006 28AC 000C 4E75
|@ chosen 012FA0 16 : bit test and word branch as in idler_object_climb_step; the 2 bytes to $012FB2 are not known and stay unplaced
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 012ED0 1 ignored : the unused high byte of the byte immediate word
