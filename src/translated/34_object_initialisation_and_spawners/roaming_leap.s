| roaming_object behaviour: the high leap, which on a random nibble of 12 leaves the stage
| below the ground instead of landing; the only way the object ends.

        .section .at_012986,"ax"
at_012986:                                      | roaming_leap
        move.l  #0x00002800,72(%a4)             | gravity 0.15625
        move.l  #0x00057800,68(%a4)             | vspeed 5.46875
        move.w  #0x0086,%d0
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 01299A 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
at_0129A6:
        move.l  #0x012cea,%d0
        move.l  #0x0129c6,%d1
        jsr     0x0012e8.l
at_0129B8:
        jsr     0x00e9f8.l
at_0129BE:
        jsr     0x0024ee.l
at_0129C4:
        rts

at_0129C6:                                      | roaming_leap_airborne
        move.w  #0x008d,%d0
        bset    #6,127(%a4)
|@ chosen 0129CA 4 : BSET for bit 6, as at $01299A
        jsr     0x00e9dc.l
at_0129D6:
        jsr     0x072e80.l                      | random_byte
at_0129DC:
        andi.w  #0x000f,%d0
        cmpi.w  #12,%d0                         | 12: leave
        beq.w   at_012A06
        move.l  #0x0129ee,(%a4)
|@ chosen 0129DC 12 : ANDI.W, CMPI.W and a word branch to the leaving path
at_0129EE:                                      | roaming_leap_step
        jsr     0x00efce.l
at_0129F4:
        .word   0x6f00, 0xfeea                  | BLE.W: landed, the shared landing
        jsr     0x00e9f8.l
at_0129FE:
        jsr     0x0024ee.l
at_012A04:
        rts
|@ decode 0129F4 "BLE.W $0128E0"
at_012A06:
        move.l  #0x012a0c,(%a4)
at_012A0C:                                      | roaming_leap_away_rise
        move.l  68(%a4),%d0                     | vspeed
        bgt.w   at_012A20                       | still rising
        ori.w   #0x1000,90(%a4)                 | past the top: the other display list
        move.l  #0x012a20,(%a4)
|@ chosen 012A10 4 : a word branch over the switch
at_012A20:                                      | roaming_leap_away_fall
        jsr     0x00efce.l
at_012A26:
        cmpi.w  #-32,40(%a4)                    | integer height
        ble.w   at_012A3E
        jsr     0x00e9f8.l
at_012A36:
        jsr     0x0024ee.l
at_012A3C:
        rts
|@ chosen 012A2C 4 : a word branch to the leaving
at_012A3E:
        move.l  #0x00200000,40(%a4)             | height 32
        clr.l   36(%a4)                         | pos_y
        clr.l   60(%a4)                         | vel_height
        ori.b   #0x80,116(%a4)                  | display_flags
        move.w  #0x40e0,114(%a4)                | scale
        move.w  #0x0109,%d0
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 012A5E 4 : BSET for bit 6, as at $01299A
at_012A6A:
        move.w  #0x18cc,%d0
        jsr     0x075302.l
at_012A74:
        move.l  #0x012a7a,(%a4)
at_012A7A:                                      | roaming_leave_wait
        btst    #7,126(%a4)
        bne.w   at_012A92
        jsr     0x00e9f8.l
at_012A8A:
        jsr     0x0024ee.l
at_012A90:
        rts
at_012A92:
        move.l  #0x00001326,(%a4)               | remove_task on the next turn
        rts
|@ chosen 012A7A 10 : BTST #7 and a word branch

at_012A9A:                                      | roaming_play_action_8A
        move.w  #0x008a,%d0
        bset    #6,127(%a4)
|@ chosen 012A9E 4 : BSET for bit 6, as at $01299A
        jsr     0x00e9dc.l
at_012AAA:
        move.l  #0x012cea,%d0
        move.l  #0x0127d4,%d1
        jsr     0x0012e8.l
at_012ABC:
        jsr     0x00e9f8.l
at_012AC2:
        jsr     0x0024ee.l
at_012AC8:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 012A50 1 ignored : the unused high byte of the byte immediate word
