| The reach hop after the turn (gravity $4800, vertical speed $1B000, 2.5 by the facing, action
| $32): in reach of the object at +148 it stops, +186 := 4 and sound $1AC4; a landing out of
| reach turns again ($04E08E). The countdown (also from the height limit at $04E020): action $38
| for 90 frames with bit 4 of the owner side's follower_bits set, $04EA4E each frame, then the
| common end.
| Task block: handler +0, parent +10, +52, +60, +68, +72, +127, +164, +186; the owner's +136;
| follower_bits (A5 + $0BB2).
| Services: set_velocity_x_by_facing $00EFA6, set_object_action $00E9DC, the reach test
| $04E1A8, gravity_step $00EFCE, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| queue_sound_command $075302, $04EA4E.

        .include "block_6_steps.inc"

        .section .at_04E12E,"ax"
at_04E12E:                                      | the reach hop
        move.l  #0x00004800,72(%a4)
        move.l  #0x0001b000,68(%a4)
        move.l  #0x00028000,%d0                 | 2.5 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04E14A:
        action_change 0x0032
at_04E15A:
        move.l  #0x0004e160,(%a4)
at_04E160:                                      | each frame: in reach yet?
        .word   0x6100, (0x4e1a8-0x4e162)&0xffff | bsr.w the reach test
at_04E164:
        beq.w   at_04E182
        jsr     0xefce.l                        | gravity_step
at_04E16E:
        tst.l   %d0
        .word   0x6f00, (0x4e08e-0x4e172)&0xffff | ble.w back to the landing
        jsr     0xea14.l                        | update_fighter_object
at_04E17A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04E180:
        rts
at_04E182:                                      | in reach: stop
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   60(%a4)
        clr.l   52(%a4)
        move.b  #0x04,186(%a4)
        move.w  #0x1ac4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04E1A2:
        bra.w   at_04E20E
|@ decode 04E12E "MOVE.L #$00004800,$48(A4)"
|@ decode 04E136 "MOVE.L #$0001B000,$44(A4)"
|@ cycles 04E136 24
|@ decode 04E13E "MOVE.L #$00028000,D0"
|@ decode 04E144 "JSR $00EFA6.L"
|@ decode 04E14A "MOVE.W #$0032,D0"
|@ path 04E13E to exit = 32 2
|@ path 04E14A to 04E154 = 28 2
|@ path 04E154 to exit = 20 1
|@ decode 04E15A "MOVE.L #$0004E160,(A4)"
|@ cycles 04E15A 20
|@ decode 04E160 "BSR.W $04E1A8"
|@ path 04E160 to exit = 18 1
|@ path 04E164 t to 04E186 = 34 2
|@ path 04E164 n to exit = 32 2
|@ decode 04E170 "BLE.W $04E08E"
|@ path 04E16E t to 04E08E = 14 2
|@ path 04E16E n to exit = 36 3
|@ path 04E17A to exit = 20 1
|@ path 04E180 to exit = 16 1
|@ cycles 04E186 24
|@ cycles 04E18A 24
|@ cycles 04E18E 24
|@ decode 04E182 "CLR.L $44(A4)"
|@ decode 04E186 "CLR.L $48(A4)"
|@ decode 04E18A "CLR.L $3C(A4)"
|@ decode 04E18E "CLR.L $34(A4)"
|@ decode 04E192 "MOVE.B #$04,$BA(A4)"
|@ cycles 04E192 16
|@ decode 04E198 "MOVE.W #$1AC4,D0"
|@ path 04E198 to exit = 28 2
|@ cycles 04E1A2 10
|@ path 04E1A2 to 04E212 = 34 2
|@ chosen 04E1A2 4 : BRA.W to the countdown; the room to $04E1A8 also takes a BRA.S

        .section .at_04E20E,"ax"
at_04E20E:                                      | the countdown's start
        clr.l   60(%a4)
        move.w  #0x005a,164(%a4)                | 90 frames
        action_change 0x0038
at_04E228:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        lea     0x0bb2(%a5),%a0                 | follower_bits
        moveq   #0,%d0
        move.b  136(%a3),%d0
        ori.b   #0x10,(0,%a0,%d0.w)
        move.l  #0x0004e248,(%a4)
at_04E248:                                      | the countdown, each frame
        subq.w  #1,164(%a4)
        .word   0x6500, (0x4e264-0x4e24e)&0xffff | bcs.w the common end
        .word   0x6100, (0x4ea4e-0x4e252)&0xffff | bsr.w $04EA4E
at_04E254:
        jsr     0xea14.l                        | update_fighter_object
at_04E25A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04E260:
        rts
|@ decode 04E20E "CLR.L $3C(A4)"
|@ cycles 04E20E 24
|@ decode 04E212 "MOVE.W #$005A,$A4(A4)"
|@ decode 04E218 "MOVE.W #$0038,D0"
|@ cycles 04E212 16
|@ path 04E218 to 04E222 = 28 2
|@ path 04E222 to exit = 20 1
|@ cycles 04E228 12
|@ path 04E22C to 04E23C = 40 4
|@ decode 04E232 "LEA $0BB2(A5),A0"
|@ decode 04E238 "MOVE.B $88(A3),D0"
|@ decode 04E23C "ORI.B #$10,$0(A0,D0.W)"
|@ cycles 04E23C 22
|@ decode 04E242 "MOVE.L #$0004E248,(A4)"
|@ cycles 04E242 20
|@ decode 04E248 "SUBQ.W #1,$A4(A4)"
|@ cycles 04E248 16
|@ decode 04E24C "BCS.W $04E264"
|@ cycles 04E24C 10 t
|@ decode 04E250 "BSR.W $04EA4E"
|@ path 04E24C n to exit = 30 2
|@ path 04E254 to exit = 20 1
|@ path 04E25A to exit = 20 1
|@ path 04E260 to exit = 16 1

|@ chosen 04E194 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E23E 1 ignored : the unused high byte of the byte immediate word
