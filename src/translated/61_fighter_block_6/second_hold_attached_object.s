| The attached object of the second hold move: it attaches to its owner (offset row $1A),
| starts the six-child effect task ($04F700), plays action $13C and slides off with an extra
| horizontal velocity of 2.0 by facing that horizontal_motion_step runs down by 1/16 a frame;
| sound $1A27 on bit 0 of +110. A non-zero +140 of the owner, or the end of the animation,
| lets go. The effect task's first handler loads its record ($04F826) and goes on at $04F70C.
| Task block: handler +0, parent +10, action_flags +110, byte +112, anim_flags +126,
| object_flags +127, bytes +175, +183, offset row +188, extra_vel_x +216, extra_accel_x +220.
| Owner: bytes +112, +140.
| Services: reset_motion_and_attach_to_owner $04693C, create_task $00126E, set_object_action
| $00E9DC, set_extra_x_velocity $0311C2, set_extra_x_acceleration $0311CE, queue_sound_command
| $075302, horizontal_motion_step $037D1C, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, init_object_from_record $0121C0, detach_from_owner_and_idle
| $046A70.

        .include "block_6_steps.inc"

        .section .at_04F652,"ax"
at_04F652:                                      | attach, one frame
        move.w  #0x1a,188(%a4)                  | offset row
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04F65E:
        lea     (0x4f700-0x4f660,%pc),%a6       | the effect task
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04F670:
        move.b  112(%a3),112(%a4)               | A3: the owner, as the attach left it
        andi.b  #1,112(%a4)
at_04F67C:
        action_change 0x13c
at_04F68C:
        move.l  #0x00020000,%d0                 | 2.0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_04F698:
        move.l  #0x00001000,%d0                 | 1/16
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_04F6A4:
        move.l  #0x0004f6aa,(%a4)
at_04F6AA:                                      | the slide, each frame
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
at_04F6B8:
        bne.w   at_04F6DA
        bclr    #0,110(%a4)
at_04F6C2:
        beq.w   at_04F6D0
        move.w  #0x1a27,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F6D0:
        btst    #7,126(%a4)
at_04F6D6:
        beq.w   at_04F6E0
at_04F6DA:
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_04F6E0:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_04F6E6:
        jsr     0xea14.l                        | update_fighter_object
at_04F6EC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F6F2:
        end_check
at_04F700:                                      | the effect task's first handler
        lea     (0x4f826-0x4f702,%pc),%a0       | its record
        nop
        jsr     0x121c0.l                       | init_object_from_record
|@ inside 04F708 04F706
|@ decode 04F708 "ORI.B #$C0,D1"

|@ words 04F6B8 6600 0020
|@ words 04F6D6 6700 0008
|@ words 04F6DA 4EF9 0004 6A70
|@ cycles 04F6B8 10 t
|@ cycles 04F6B8 12 n
|@ cycles 04F6C2 10 t
|@ cycles 04F6C2 12 n
|@ cycles 04F6D6 10 t
|@ cycles 04F6D6 12 n
|@ path 04F652 to exit = 36 2
|@ path 04F65E to exit = 44 5
|@ path 04F670 to exit = 88 5
|@ path 04F68C to exit = 32 2
|@ path 04F698 to exit = 32 2
|@ path 04F6A4 t to 046A70 = 82 6                 | the handler store, the owner check, the JMP
|@ path 04F6AA t to 046A70 = 62 5
|@ path 04F6AA n n to exit = 112 8              | [1/12] [2/28] [3/40]
|@ path 04F6AA n t t to exit = 128 9            | [1/12] [2/28] [2/32] [1/10] [1/16] [2/30]
|@ path 04F6AA n t n to 046A70 = 122 9            | [1/12] [2/28] [2/32] [1/10] [1/16] [1/12] [1/12]
|@ path 04F6D0 t to exit = 46 3
|@ path 04F6E6 to exit = 20 1
|@ path 04F6EC to exit = 20 1
|@ path 04F6F2 t to exit = 38 3
|@ path 04F6F2 n to exit = 52 4
|@ path 04F700 to exit = 32 3
|@ chosen 04F65E 12 : the five-instruction task set-up before the JSR: LEA (d16,PC),A6 / CLR.W D7 / ORI.W #$6000,D7 / MOVE.L A4,D6 against the same with MOVE.W #$6000,D7 and a NOP, in the same 12 bytes and 24 cycles
|@ chosen 04F700 6 : A0 := the record in two instructions of 6 bytes and 12 cycles that keep the flags: LEA (d16,PC),A0 and a NOP, in either order

|@ chosen 04F678 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F6BE 1 ignored : the unused high byte of the bit number word
|@ chosen 04F6D2 1 ignored : the unused high byte of the bit number word
