| After the jumps: on the ground the object at +148 is approached in hops (action $32, 3.0 by
| the facing, gravity $6800, vertical speed $50000; action $34 on each landing) until it is no
| more than 16 ahead; then sound $152A, a stop and a rise at 1.5 under action $36 until the own
| height word passes the limit of the table at $04E044 for its type (on to the countdown). In
| the air, the object falls until it lands (action $34), turns toward it and waits for the end
| of the animation before the reach hop. No end check here.
| Task block: handler +0, type +16, pos_x +32, height +40, the motion longs, facing +88, +126,
| +127, +133, +148, +186.
| Services: gravity_step $00EFCE, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, set_object_action $00E9DC, set_velocity_x_by_facing $00EFA6, queue_sound_command
| $075302, the turn $04E0F0.

        .include "block_6_steps.inc"

        .section .at_04DEFC,"ax"
at_04DEFC:                                      | choose the course
        movea.l 148(%a4),%a3
        tst.l   40(%a3)
        bgt.w   at_04E060                       | it is in the air
        move.b  #0x02,186(%a4)
at_04DF0E:
        move.l  #0x0004df14,(%a4)
at_04DF14:                                      | the approach, each frame
        movea.l 148(%a4),%a3
        move.w  32(%a4),%d0
        move.w  32(%a3),%d1
        tst.b   88(%a4)
        bne.s   at_04DF30
        cmp.w   %d1,%d0
        bge.w   at_04DFE2                       | not ahead: there
        bra.w   at_04DF36
at_04DF30:
        cmp.w   %d1,%d0
        ble.w   at_04DFE2
at_04DF36:
        sub.w   %d1,%d0
        bpl.s   at_04DF3C
        neg.w   %d0
at_04DF3C:
        cmpi.w  #0x0010,%d0
        ble.w   at_04DFE2                       | within 16
        jsr     0xefce.l                        | gravity_step
at_04DF4A:
        tst.l   %d0
        ble.w   at_04DF5E
        jsr     0xea14.l                        | update_fighter_object
at_04DF56:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DF5C:
        rts
at_04DF5E:                                      | a hop ends
        clear_ten_motion_longs
        action_change 0x0034
at_04DF96:
        move.l  #0x0004df9c,(%a4)
at_04DF9C:                                      | between hops
        btst    #7,126(%a4)
        beq.s   at_04DFD4
        action_change 0x0032
at_04DFB4:
        move.l  #0x00030000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04DFC0:
        move.l  #0x00006800,72(%a4)
        move.l  #0x00050000,68(%a4)
        bra.w   at_04DF0E
at_04DFD4:
        jsr     0xea14.l                        | update_fighter_object
at_04DFDA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DFE0:
        rts
at_04DFE2:                                      | sound $152A
        move.w  #0x152a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04DFEC:                                      | stop, then rise
        clr.l   52(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0x0036,%d0
at_04E000:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04E00C:
        move.l  #0x00018000,60(%a4)             | 1.5 upwards
        move.b  #0x02,186(%a4)
        move.l  #0x0004e020,(%a4)
at_04E020:                                      | the height limit by type, each frame
        movea.l 148(%a4),%a3
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        move.w  (0x4e044-0x4e02c,%pc,%d0.w),%d1 | the limits
        cmp.w   40(%a4),%d1
        .word   0x6d00, (0x4e20e-0x4e034)&0xffff | blt.w the countdown
        jsr     0xea14.l                        | update_fighter_object
at_04E03C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04E042:
        rts
|@ cycles 04DEFC 16
|@ cycles 04DF00 16
|@ path 04DF04 n to 04DF0E = 28 2
|@ path 04DF04 t to 04E066 = 26 2
|@ cycles 04DF0E 20
|@ cycles 04DF14 16
|@ cycles 04DF18 12
|@ cycles 04DF1C 12
|@ cycles 04DF20 12
|@ path 04DF24 n to 04DF28 = 12 2
|@ path 04DF24 t to 04DF32 = 14 2
|@ cycles 04DF28 10 t
|@ path 04DF28 n to 04DF36 = 22 2
|@ cycles 04DF32 10 t
|@ cycles 04DF32 12 n
|@ cycles 04DF36 4
|@ cycles 04DF38 10 t
|@ path 04DF38 n to 04DF3C = 12 2
|@ cycles 04DF3C 8
|@ cycles 04DF40 10 t
|@ path 04DF40 n to exit = 32 2
|@ path 04DF4A t to 04DF62 = 38 3
|@ path 04DF4A n to exit = 36 3
|@ path 04DF56 to exit = 20 1
|@ path 04DF5C to exit = 16 1
|@ path 04DF5E to 04DF86 = 240 10
|@ path 04DF86 to 04DF90 = 28 2
|@ path 04DF90 to exit = 20 1
|@ cycles 04DF96 20
|@ cycles 04DF9C 16
|@ path 04DFA2 t to exit = 30 2
|@ path 04DFDA to exit = 20 1
|@ path 04DFE0 to exit = 16 1
|@ path 04DFA2 n to 04DFAE = 36 3
|@ path 04DFAE to exit = 20 1
|@ path 04DFB4 to exit = 32 2
|@ cycles 04DFC0 24
|@ cycles 04DFC8 24
|@ cycles 04DFD0 10
|@ path 04DFE2 to exit = 28 2
|@ path 04DFEC to 04DFFC = 96 4
|@ path 04DFFC to 04E006 = 28 2
|@ path 04E000 to exit = 40 2
|@ cycles 04E00C 24
|@ cycles 04E014 16
|@ cycles 04E01A 20
|@ cycles 04E020 16
|@ cycles 04E024 12
|@ cycles 04E028 4
|@ decode 04E02A "MOVE.W $18(PC,D0.W),D1"
|@ cycles 04E02A 14
|@ cycles 04E02E 12
|@ decode 04E032 "BLT.W $04E20E"
|@ path 04E032 t to 04E212 = 34 2
|@ path 04E032 n to exit = 32 2
|@ path 04E03C to exit = 20 1
|@ path 04E042 to exit = 16 1
|@ chosen 04DF2C 4 : BRA.W to the distance test; a BRA.S with two unknown bytes behind it fits the room as well
|@ chosen 04DFD0 4 : BRA.W back to the approach; a BRA.S with two unknown bytes behind it fits the room as well

        .section .at_04E060,"ax"
at_04E060:                                      | the own height
        move.b  #0x03,186(%a4)
|@ decode 04E062 "ORI.B #$BA,D3"
        tst.l   40(%a4)
        bne.w   at_04E0C6                       | in the air: turn at once
        move.l  #0x0004e074,(%a4)
at_04E074:                                      | falling, each frame
        jsr     0xefce.l                        | gravity_step
at_04E07A:
        tst.l   %d0
        ble.w   at_04E08E
        jsr     0xea14.l                        | update_fighter_object
at_04E086:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04E08C:
        rts
at_04E08E:                                      | landed
        clear_ten_motion_longs
        action_change 0x0034
at_04E0C6:                                      | turn and wait
        move.b  #0x00,133(%a4)
        .word   0x6100, (0x4e0f0-0x4e0ce)&0xffff | bsr.w the turn
at_04E0D0:
        move.l  #0x0004e0d6,(%a4)
at_04E0D6:                                      | the end of the animation, each frame
        btst    #7,126(%a4)
        .word   0x6600, (0x4e12e-0x4e0de)&0xffff | bne.w the reach hop
        jsr     0xea14.l                        | update_fighter_object
at_04E0E6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04E0EC:
        rts
|@ cycles 04E066 16
|@ cycles 04E06A 10 t
|@ path 04E06A n to 04E074 = 32 2
|@ path 04E074 to exit = 20 1
|@ path 04E07A t to 04E08E = 14 2
|@ path 04E07A n to exit = 36 3
|@ path 04E086 to exit = 20 1
|@ path 04E08C to exit = 16 1
|@ path 04E08E to 04E0B6 = 240 10
|@ path 04E0B6 to 04E0C0 = 28 2
|@ path 04E0C0 to exit = 20 1
|@ cycles 04E0C6 16
|@ decode 04E0CC "BSR.W $04E0F0"
|@ path 04E0CC to exit = 18 1
|@ cycles 04E0D0 20
|@ cycles 04E0D6 16
|@ decode 04E0DC "BNE.W $04E12E"
|@ path 04E0DC t to 04E136 = 34 2
|@ path 04E0DC n to exit = 32 2
|@ path 04E0E6 to exit = 20 1
|@ path 04E0EC to exit = 16 1

|@ chosen 04DF0A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04DF9E 1 ignored : the unused high byte of the bit number word
|@ chosen 04E002 1 ignored : the unused high byte of the bit number word
|@ chosen 04E016 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E0C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E0D8 1 ignored : the unused high byte of the bit number word
