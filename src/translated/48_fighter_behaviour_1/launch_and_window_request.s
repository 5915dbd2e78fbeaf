| Launch set-up and take-off from a launch row's action parameter block (action word, vertical
| speed, gravity, horizontal velocity), and the request test of a request window by the type's
| byte of window_request_by_type ($035226).

        .include "fighter_steps.inc"

        .section .at_03502C,"ax"
at_03502C:                                      | launch_setup
        clear_ten_motion_longs
        move.w  (%a0)+,%d0                      | the launch action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_035062:
        move.l  (%a0)+,%d0
        move.l  %d0,0xd8(%a4)                   | the vertical speed, parked
        move.l  (%a0)+,%d0
        move.l  %d0,0xdc(%a4)                   | the gravity, parked
        move.l  (%a0),%d0
        lea     0xa44(%a5),%a0                  | launch_velocity_x
        moveq   #0,%d1
        move.b  0x88(%a4),%d1                   | player_index
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.l  %d0,0(%a0,%d1.w)
        rts
at_035084:                                      | launch_take_off
        move.w  0x60(%a4),%d0                   | action
        addq.w  #1,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_035096:
        move.l  0xd8(%a4),0x44(%a4)             | vspeed
        move.l  0xdc(%a4),0x48(%a4)             | gravity
        lea     0xa44(%a5),%a0
        moveq   #0,%d1
        move.b  0x88(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.l  0(%a0,%d1.w),%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0350BA:
        rts
|@ chosen 035056 6 : BSET against ORI.B #$40
|@ chosen 035074 2 : MOVEQ #0 against CLR.L
|@ chosen 03508A 6 : BSET against ORI.B #$40
|@ chosen 0350A6 2 : MOVEQ #0 against CLR.L

        .section .at_035202,"ax"
at_035202:                                      | check_window_request_by_type
        moveq   #0,%d2
at_035204:
        move.w  0x10(%a4),%d0                   | type
        move.b  0x35226-0x3520a(%pc,%d0.w),%d2  | window_request_by_type
        bne.s   1f
        rts
        .section .at_035212,"ax"
1:      moveq   #0,%d1
        move.b  0xa1(%a4),%d1                   | action_request
        cmp.b   %d2,%d1
        beq.s   1f
        rts
        .section .at_035220,"ax"
1:      jmp     0x448c2.l                       | dispatch_request_by_type
|@ words 035204 302C 0010 143B 001C 6604 4E75
|@ inside 035206 035204
|@ decode 035206 "ORI.B #$3B,(A0)"
|@ decode 03520A "ORI.B #$4,(A4)+"
|@ chosen 035212 10 : MOVEQ #0 and MOVE.B, CMP.B with BEQ.S over an RTS and the word after it
