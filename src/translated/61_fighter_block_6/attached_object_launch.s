| The launch of the attached object of the grab: the hand-over at the end of its second stage,
| then the take-off with the afterimages of its player side, the capped rise, the fall and the
| landing, each frame a handler of its own. At the apex and at the landing the object at its
| +148 is switched to launch_apex_reaction ($03D362) and launch_landing_reaction ($03D380).
| The afterimage record table at $04F100, between the rise's RTS and the fall, is not code.
| Task block: handler +0, pos_x +32, height +40, the motion longs, facing +88, byte +117,
| object_flags +127, player_index +136, the object at +148 (its pending handler +12), byte +160.
| Work RAM (A5 + ...): afterimage_state $0A4C, afterimage_record_table $0A50, afterimage_aux
| $0A60, afterimage_routine $0A64, afterimage_work $0A74.
| Services: update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_sound_command
| $075302, create_task $00126E, set_object_action $00E9DC, gravity_step $00EFCE,
| finish_action_then_idle $045928; afterimage_task_start $042C0A.

        .include "block_6_steps.inc"

        .section .at_04F00A,"ax"
at_04F00A:                                      | the hand-over
        move.l  #0x0004f024,(%a4)
|@ inside 04F00C 04F00A
|@ decode 04F00C "ORI.B #$24,D4"
at_04F010:
        move.b  #2,160(%a4)
at_04F016:
        jsr     0xea14.l                        | update_fighter_object
at_04F01C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F022:
        rts
at_04F024:                                      | take-off, one frame
        move.w  #0x1a95,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F02E:
        lea     0x0a4c(%a5),%a0                 | afterimage_state
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
at_04F038:
        move.b  #2,(0,%a0,%d0.w)
at_04F03E:
        beq.w   at_04F07C                       | never: the MOVE.B clears Z
at_04F042:
        lea     0x0a60(%a5),%a0                 | afterimage_aux
        clr.b   (0,%a0,%d0.w)
at_04F04A:
        lea     0x0a50(%a5),%a0                 | afterimage_record_table
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  #0x0004f100,(0,%a0,%d0.w)
at_04F05A:
        lea     0x0a64(%a5),%a0                 | afterimage_routine
        move.l  #0x00043160,(0,%a0,%d0.w)
at_04F066:
        lea     0x0a74(%a5),%a0                 | afterimage_work
at_04F06A:
        create_task_here 0x42c0a                | afterimage_task_start
at_04F07C:
        move.l  #0x00008000,72(%a4)             | gravity
        move.l  #0x000f7000,68(%a4)             | vspeed
at_04F08C:
        action_change 0x66
at_04F09C:
        move.l  #0x0004f0a2,(%a4)
at_04F0A2:                                      | the rise, each frame
        jsr     0xefce.l                        | gravity_step
at_04F0A8:
        tst.l   68(%a4)
at_04F0AC:
        bgt.w   at_04F0DC
at_04F0B0:
        movea.l 148(%a4),%a3                    | the apex
at_04F0B4:
        hand_over 0x0003d362                    | launch_apex_reaction
at_04F0C2:
        move.l  #0x0004f122,(%a4)
        move.b  #3,160(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_04F0D4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F0DA:
        rts
at_04F0DC:
        jsr     0xea14.l                        | update_fighter_object
at_04F0E2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F0E8:
        cmpi.l  #0x01000000,40(%a4)             | the height cap, signed
at_04F0F0:
        bge.s   at_04F0F4
        rts
at_04F0F4:
        move.l  #0x01000000,40(%a4)
at_04F0FC:
        rts

        .section .at_04F122,"ax"
at_04F122:                                      | start of the fall
        move.l  #0x0000a000,72(%a4)             | gravity
        clr.l   68(%a4)
at_04F12E:
        action_change 0x67
at_04F13E:
        move.l  #0x0004f144,(%a4)
at_04F144:                                      | the fall, each frame
        jsr     0xefce.l                        | gravity_step
at_04F14A:
        tst.l   %d0
        bgt.w   at_04F168
at_04F150:
        movea.l 148(%a4),%a3                    | the landing frame
        hand_over 0x0003d380                    | launch_landing_reaction
at_04F162:
        move.l  #0x0004f176,(%a4)
at_04F168:
        jsr     0xea14.l                        | update_fighter_object
at_04F16E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F174:
        rts
at_04F176:                                      | the landing, one frame
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        lea     0x0a60(%a5),%a0                 | afterimage_aux
        move.b  #2,(0,%a0,%d0.w)
at_04F186:
        clear_ten_motion_longs
at_04F1AE:
        move.b  #0x84,117(%a4)
at_04F1B4:
        move.w  #0x30,%d0
        tst.b   88(%a4)                         | any non-zero facing byte steps back
at_04F1BC:
        beq.w   at_04F1C2
        neg.w   %d0
at_04F1C2:
        add.w   %d0,32(%a4)                     | the integer word of pos_x
at_04F1C6:
        action_change 0x86
at_04F1D6:
        jmp     0x45928.l                       | finish_action_then_idle

|@ words 04F00A 28BC 0004 F024
|@ words 04F06A 4DF9 0004 2C0A 3E3C 6000 2C0C 4EB9 0000 126E
|@ words 04F0B4 277C 0003 D362 000C 08EB 0007 000C
|@ words 04F150 266C 0094 277C 0003 D380 000C 08EB 0007 000C
|@ words 04F0F0 6C02
|@ words 04F1D6 4EF9 0004 5928
|@ cycles 04F03E 12 n
|@ cycles 04F03E 10 t
|@ cycles 04F0AC 10 t
|@ cycles 04F0AC 12 n
|@ cycles 04F0F0 10 t
|@ cycles 04F0F0 8 n
|@ path 04F00A to exit = 56 3
|@ path 04F00C to exit = 44 3                   | the ORI.B with the MOVE.B, then the JSR
|@ path 04F01C to exit = 20 1
|@ path 04F022 to exit = 16 1
|@ path 04F024 to exit = 28 2
|@ path 04F02E n to exit = 208 18              | [3/24] [1/18] [3/38] [4/42] [2/34] [5/52]
|@ path 04F07C to exit = 96 5
|@ path 04F09C to exit = 40 2
|@ path 04F0A2 to exit = 20 1
|@ path 04F0A8 n to exit = 144 8                | the apex: [1/16] [2/28] [1/24] [1/20] [1/20] [1/16] [1/20]
|@ path 04F0A8 t to exit = 46 3
|@ path 04F0D4 to exit = 20 1
|@ path 04F0DA to exit = 16 1
|@ path 04F0E2 to exit = 20 1
|@ path 04F0E8 n to exit = 48 3
|@ path 04F0E8 t to exit = 74 4
|@ path 04F0F0 n to exit = 24 2
|@ path 04F0F0 t to exit = 50 3
|@ path 04F122 to exit = 96 5
|@ path 04F13E to exit = 40 2
|@ path 04F144 to exit = 20 1
|@ path 04F14A t to exit = 34 3
|@ path 04F14A n to exit = 116 7               | [3/32] [1/24] [1/20] [1/20] [1/20]
|@ path 04F16E to exit = 20 1
|@ path 04F174 to exit = 16 1
|@ path 04F176 t to exit = 392 22              | facing zero: [2/16] [2/26] [10/240] [1/16] [2/20] [1/10] [1/16] [2/28] [1/20]
|@ path 04F176 n to exit = 398 23              | facing non-zero: the BEQ.W not taken with the NEG.W [2/16]
|@ path 04F1D6 to 045928 = 12 1
|@ chosen 04F06A 2 : A6 := afterimage_task_start as LEA abs.L or MOVEA.L #imm, 6 bytes and 12 cycles each: the opcode word

|@ chosen 04F03A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F0CA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F182 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F1B0 1 ignored : the unused high byte of the byte immediate word
