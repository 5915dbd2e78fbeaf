| The attached object of the hold move: it attaches to its owner (offset row $1C) and follows
| it through actions $83 and $84, asking for sound $1A21 on bit 0 of +110; bit 5 of +126 in $84
| starts the turn ($C2, then $07, then $C3 with a velocity of 0.5 by facing that is negated once
| on bit 3 of +106), which leads back into the last follow; bit 7 of +126 leads there directly.
| The last follow plays $85 with the owner's +160 at 3 and then lets go. A non-zero +140 of the
| owner lets go at once in every follow.
| Task block: handler +0, parent +10, vel_x +52, frame_data_ptr +106, action_flags +110,
| bytes +112, +117, anim_flags +126, object_flags +127, bytes +175, +183, offset row +188.
| Owner: bytes +112, +140, +160.
| Services: reset_motion_and_attach_to_owner $04693C, copy_parent_position $046C82,
| offset_position_by_table $04699A, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, set_object_action $00E9DC, queue_sound_command $075302, set_velocity_x_by_facing
| $00EFA6, detach_from_owner_and_idle $046A70.

        .include "block_6_steps.inc"

        .section .at_04F30E,"ax"
at_04F30E:                                      | attach
        move.w  #0x1c,188(%a4)                  | offset row
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04F31A:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.b  #0x84,117(%a4)
at_04F32C:
        action_change 0x83
at_04F33C:
        move.l  #0x0004f342,(%a4)
at_04F342:                                      | first follow, each frame
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
at_04F350:
        bne.w   at_04F442
at_04F354:
        btst    #7,126(%a4)
at_04F35A:
        bne.w   at_04F384
        jsr     0x46c82.l                       | copy_parent_position
at_04F364:
        jsr     0x4699a.l                       | offset_position_by_table
at_04F36A:
        jsr     0xea14.l                        | update_fighter_object
at_04F370:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F376:
        end_check
at_04F384:
        clr.b   117(%a4)
        action_change 0x84
at_04F398:
        move.l  #0x0004f39e,(%a4)
at_04F39E:                                      | second follow, each frame
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
at_04F3AC:
        bne.w   at_04F442
at_04F3B0:
        btst    #5,126(%a4)                     | the turn, before the end
at_04F3B6:
        bne.w   at_04F46E
at_04F3BA:
        btst    #7,126(%a4)
at_04F3C0:
        bne.w   at_04F3FE
at_04F3C4:
        bclr    #0,110(%a4)
at_04F3CA:
        beq.w   at_04F3D8
        move.w  #0x1a21,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F3D8:
        jsr     0x46c82.l                       | copy_parent_position
at_04F3DE:
        jsr     0x4699a.l                       | offset_position_by_table
at_04F3E4:
        jsr     0xea14.l                        | update_fighter_object
at_04F3EA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F3F0:
        tst.b   175(%a4)                        | the end check
        bne.s   at_04F3FC
at_04F3F6:
        move.b  #1,183(%a4)
|@ inside 04F3FA 04F3F6
|@ decode 04F3FA "ORI.L #$4E75197C,-124(A7,D0.W)"
at_04F3FC:
        rts
at_04F3FE:                                      | last follow, start
        move.b  #0x84,117(%a4)
|@ inside 04F402 04F3FE
|@ decode 04F402 "ORI.W #$366C,10(A5,D0.W)"
at_04F404:
        movea.w 10(%a4),%a3                     | the owner
at_04F408:
        adda.l  #0x100000,%a3
        move.b  #3,160(%a3)
at_04F414:
        action_change 0x85
at_04F424:
        move.l  #0x0004f42a,(%a4)
at_04F42A:                                      | last follow, each frame
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
at_04F438:
        bne.s   at_04F442
        btst    #7,126(%a4)
at_04F440:
        beq.s   at_04F448
at_04F442:
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_04F448:
        jsr     0x46c82.l                       | copy_parent_position
at_04F44E:
        jsr     0x4699a.l                       | offset_position_by_table
at_04F454:
        jsr     0xea14.l                        | update_fighter_object
at_04F45A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F460:
        end_check
at_04F46E:                                      | the turn: action $C2
        clr.b   117(%a4)
        action_change 0xc2
at_04F482:
        move.l  #0x0004f488,(%a4)
at_04F488:                                      | action $C2, each frame
        bclr    #0,110(%a4)
at_04F48E:
        beq.w   at_04F49C
        move.w  #0x1a21,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F49C:
        btst    #7,126(%a4)
at_04F4A2:
        bne.w   at_04F4B4
        jsr     0xea14.l                        | update_fighter_object
at_04F4AC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F4B2:
        rts
at_04F4B4:
        action_change 0x0007
at_04F4C4:
        move.l  #0x0004f4ca,(%a4)
at_04F4CA:                                      | action $07, each frame
        bclr    #0,110(%a4)
at_04F4D0:
        beq.w   at_04F4DE
        move.w  #0x1a21,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F4DE:
        btst    #7,126(%a4)
at_04F4E4:
        bne.w   at_04F4F6
        jsr     0xea14.l                        | update_fighter_object
at_04F4EE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F4F4:
        rts
at_04F4F6:
        move.w  #0x1a30,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F500:
        move.l  #0x00008000,%d0                 | 0.5
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 04F508 04F506
|@ decode 04F508 "ORI.B #$A6,D0"
at_04F50C:
        action_change 0xc3
at_04F51C:
        move.l  #0x0004f522,(%a4)
at_04F522:                                      | action $C3 until bit 3 of +106
        btst    #3,106(%a4)
at_04F528:
        beq.s   at_04F534
        neg.l   52(%a4)                         | vel_x turns round, once
        move.l  #0x0004f534,(%a4)
at_04F534:                                      | action $C3, the end test
        btst    #7,126(%a4)
at_04F53A:
        bne.w   at_04F3FE                       | back into the last follow
        jsr     0xea14.l                        | update_fighter_object
at_04F544:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F54A:
        rts

|@ words 04F31A 196B 0070 0070 022C 0001 0070
|@ words 04F342 366C 000A D7FC 0010 0000 4A2B 008C
|@ words 04F3F6 197C 0001 00B7
|@ words 04F3FE 197C 0084 0075
|@ words 04F404 366C 000A
|@ words 04F40E 177C 0003 00A0
|@ words 04F438 6608
|@ words 04F440 6706
|@ words 04F442 4EF9 0004 6A70
|@ words 04F52A 44AC 0034
|@ cycles 04F350 10 t
|@ cycles 04F350 12 n
|@ cycles 04F35A 10 t
|@ cycles 04F35A 12 n
|@ cycles 04F3CA 10 t
|@ cycles 04F3CA 12 n
|@ cycles 04F438 10 t
|@ cycles 04F438 8 n
|@ cycles 04F440 10 t
|@ cycles 04F440 8 n
|@ cycles 04F528 10 t
|@ cycles 04F528 8 n
|@ cycles 04F53A 10 t
|@ cycles 04F53A 12 n
|@ path 04F30E to exit = 36 2
|@ path 04F31A to exit = 104 6                  | [1/20] [1/20] [1/16] [2/28] [1/20]
|@ path 04F33C t to 046A70 = 82 6                 | the handler store, the owner check, JMP $046A70
|@ path 04F342 t to 046A70 = 62 5
|@ path 04F342 n n to exit = 100 7              | [1/12] [2/28] [2/28] [2/32]
|@ path 04F342 n t to exit = 142 10            | [1/12] [2/28] [2/28] [2/26] [2/28] [1/20]
|@ path 04F364 to exit = 20 1
|@ path 04F376 t to exit = 38 3
|@ path 04F376 n to exit = 52 4
|@ path 04F398 n n n t to exit = 178 12       | the handler store, the second follow's checks, the tail's JSR
|@ path 04F39E t to 046A70 = 62 5
|@ path 04F39E n t to exit = 142 10            | the turn: [1/12] [2/28] [2/28] [2/26] [2/28] [1/20]
|@ path 04F39E n n t to exit = 214 15           | the last follow: [1/12] [2/28] [2/28] [2/28] [2/26] [2/32] [2/28] [1/20]
|@ path 04F39E n n n t to exit = 158 11         | [1/12] [2/28] [2/28] [2/28] [2/32] [2/30]
|@ path 04F39E n n n n to exit = 168 12         | [1/12] [2/28] [2/28] [2/28] [2/32] [3/40]
|@ path 04F3D8 to exit = 20 1
|@ path 04F3F0 t to exit = 38 3
|@ path 04F3F0 n to exit = 52 4
|@ path 04F3FA to exit = 136 7                  | [1/34] [1/22] [2/32] [2/28] [1/20]
|@ path 04F3FE to exit = 108 7                  | [1/16] [1/12] [2/32] [2/28] [1/20]
|@ path 04F408 to exit = 80 5
|@ path 04F424 t to 046A70 = 82 6
|@ path 04F42A t to 046A70 = 62 5
|@ path 04F42A n n to 046A70 = 84 7              | [1/12] [2/28] [2/24] [1/8]
|@ path 04F42A n t to exit = 94 7              | [1/12] [2/28] [2/24] [2/30]
|@ path 04F460 t to exit = 38 3
|@ path 04F460 n to exit = 52 4
|@ path 04F482 t n to exit = 98 6              | the handler store, the $C2 frame without the sound
|@ path 04F488 n to exit = 60 4                 | [1/20] [3/40]
|@ path 04F488 t n to exit = 78 5               | [1/20] [1/10] [1/16] [2/32]
|@ path 04F488 t t to exit = 104 7              | [1/20] [1/10] [1/16] [3/38] [1/20]
|@ path 04F49C n to exit = 48 3
|@ path 04F4AC to exit = 20 1
|@ path 04F4B2 to exit = 16 1
|@ path 04F4C4 t n to exit = 98 6
|@ path 04F4CA n to exit = 60 4
|@ path 04F4CA t n to exit = 78 5
|@ path 04F4CA t t to exit = 84 6               | [1/20] [1/10] [1/16] [3/38]
|@ path 04F4DE t to exit = 54 4
|@ path 04F500 to exit = 32 2
|@ path 04F508 to exit = 56 4                   | ORI.B [1/8], MOVE.W, BSET, JSR
|@ path 04F50C to exit = 48 3
|@ path 04F51C t n to exit = 94 6              | the handler store, BTST, BEQ.S taken, BTST, BNE.W, JSR
|@ path 04F522 t n to exit = 74 5
|@ path 04F522 n n to exit = 116 7             | [1/16] [2/32] [1/20] [1/16] [2/32]
|@ path 04F522 t t to 04F3FE = 52 4
|@ path 04F534 n to exit = 48 3
|@ path 04F534 t to 04F3FE = 26 2
|@ path 04F544 to exit = 20 1
|@ path 04F54A to exit = 16 1

|@ chosen 04F322 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F328 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F356 1 ignored : the unused high byte of the bit number word
|@ chosen 04F3B2 1 ignored : the unused high byte of the bit number word
|@ chosen 04F3BC 1 ignored : the unused high byte of the bit number word
|@ chosen 04F3C6 1 ignored : the unused high byte of the bit number word
|@ chosen 04F3F8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F410 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F43C 1 ignored : the unused high byte of the bit number word
|@ chosen 04F48A 1 ignored : the unused high byte of the bit number word
|@ chosen 04F49E 1 ignored : the unused high byte of the bit number word
|@ chosen 04F4CC 1 ignored : the unused high byte of the bit number word
|@ chosen 04F4E0 1 ignored : the unused high byte of the bit number word
|@ chosen 04F524 1 ignored : the unused high byte of the bit number word
|@ chosen 04F536 1 ignored : the unused high byte of the bit number word
