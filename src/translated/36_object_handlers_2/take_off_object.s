| Idle-then-take-off object: idles for 8 x a random nibble passes, then plays a pose picked
| through the jump table at $0173A4 and starts over; once stage_event_phase is 1 it plays its
| last pose, takes off sideways while rising, sounds once, and ends at height 192.

        .section .at_01734E,"ax"
at_01734E:                                      | take_off_cycle: after random_nibble
        lsl.w   #3,%d0
        move.w  %d0,22(%a4)                     | idle passes: 0-120 in steps of 8
        move.w  #0xb8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017364:
        move.l  #0x1736a,(%a4)                  | the idle state, run at once
at_01736A:                                      | take_off_idle_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner (not used further)
        cmpi.w  #1,8(%a5)                       | stage_event_phase
        beq.w   at_017446                       | take off
        subq.w  #1,22(%a4)
        bcs.w   at_017394                       | idle time over: pick a pose
        jsr     0xe9f8.l                        | update_object
at_01738C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017392:
        rts
at_017394:
        jsr     0x72e80.l                       | random_byte
at_01739A:
        andi.w  #0x1c,%d0
        movea.l 0x173a4-0x173a0(%pc,%d0.w),%a0  | one of eight pose entries
        jmp     (%a0)
|@ words 01734E E748 3940 0016 303C 00B8 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 736A
|@ words 01736A 366C 000A D7FC 0010 0000 0C6D 0001 0008 6700 00CA 536C 0016 6500 0010
|@ words 017386 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 4EB9 0007 2E80 0240 001C 207B 0004 4ED0
|@ chosen 01739A 2 : the mask as ANDI.W rather than AND.W #imm, equal in length

        .section .at_0173C4,"ax"
at_0173C4:                                      | take_off_pose_choice_0173C4: silent pose
        move.w  #0xb9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0173D4:
        move.l  #0x173da,(%a4)                  | the pose wait, run at once
at_0173DA:                                      | take_off_pose_wait_0173DA
        btst    #7,126(%a4)
        .word   0x6600, (0x17348-0x173e2)&0xffff | bne.w: pose over, new idle cycle at $017348
|@ decode 0173E0 "BNE.W $017348"
        jsr     0xe9f8.l                        | update_object
at_0173EA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0173F0:
        rts
at_0173F2:                                      | take_off_sound_choice_0173F2: pose with a sound now and then
        move.w  #0xba,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017402:
        move.l  #0x1742e,(%a4)                  | the pose wait
|@ inside 017404 017402
|@ decode 017404 "ORI.B #$2E,D1"
|@ inside 017406 017402
|@ decode 017406 "MOVEQ #46,D2"
at_017408:
        jsr     0x72e80.l                       | random_byte
at_01740E:
        move.w  %d0,%d1
        andi.w  #0xe,%d0
        bne.w   at_01742E                       | seven times in eight: no sound
        move.w  #0x18bb,%d0
        andi.w  #1,%d1
at_017420:
        bne.w   at_017428
        move.w  #0x18bc,%d0
at_017428:
        jsr     0x75302.l                       | queue_sound_command
at_01742E:                                      | take_off_pose_wait_01742E
        btst    #7,126(%a4)
        .word   0x6600, (0x17348-0x17436)&0xffff | bne.w: pose over, new idle cycle at $017348
|@ decode 017434 "BNE.W $017348"
        jsr     0xe9f8.l                        | update_object
at_01743E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017444:
        rts
at_017446:                                      | last pose before the take-off
        move.w  #0xbb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017456:
        move.l  #0x1745c,(%a4)                  | the launch wait, run at once
at_01745C:                                      | take_off_launch_handler
        btst    #7,126(%a4)
        bne.w   at_017474                       | pose over: take off
        jsr     0xe9f8.l                        | update_object
at_01746C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017472:
        rts
at_017474:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01747A:
        move.l  128(%a4),60(%a4)                | vel_height := rise speed
        move.w  #0xbc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017490:
        move.l  #0x17496,(%a4)                  | the rise, run at once
at_017496:                                      | take_off_rise_handler
        subq.w  #1,132(%a4)                     | sound delay
        bcc.w   at_0174A8
        move.w  #0x18cf,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0174A8:
        cmpi.w  #0xc0,40(%a4)
        bge.w   at_0174C0                       | height 192 reached
        jsr     0xe9f8.l                        | update_object
at_0174B8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0174BE:
        rts
at_0174C0:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 0173C4 303C 00B9 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 73DA
|@ words 0173DA 082C 0007 007E 6600 FF66 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0173F2 303C 00BA 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 742E 4EB9 0007 2E80
|@ words 01740E 3200 0240 000E 6600 0018 303C 18BB 0241 0001 6600 0006 303C 18BC 4EB9 0007 5302
|@ chosen 017410 2 : the mask as ANDI.W rather than AND.W #imm, equal in length
|@ chosen 01741C 2 : the same choice for the bit-0 test
|@ words 01742E 082C 0007 007E 6600 FF12 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 017446 303C 00BB 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 745C
|@ words 01745C 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 4EB9 0000 EFA2
|@ words 01747A 296C 0080 003C 303C 00BC 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7496
|@ words 017496 536C 0084 6400 000C 303C 18CF 4EB9 0007 5302 0C6C 00C0 0028 6C00 0010
|@ words 0174B2 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01735A 1 ignored : the unused high byte of the bit number word
|@ chosen 0173CA 1 ignored : the unused high byte of the bit number word
|@ chosen 0173DC 1 ignored : the unused high byte of the bit number word
|@ chosen 0173F8 1 ignored : the unused high byte of the bit number word
|@ chosen 017430 1 ignored : the unused high byte of the bit number word
|@ chosen 01744C 1 ignored : the unused high byte of the bit number word
|@ chosen 01745E 1 ignored : the unused high byte of the bit number word
|@ chosen 017486 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01736A 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
