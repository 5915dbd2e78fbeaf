| roaming_object behaviours: hop A, hop B and the single action, and the shared landing.
| The airborne steps test the flags that gravity_step leaves: greater than 0 is still in the air.

        .section .at_012872,"ax"
at_012872:                                      | roaming_hop_a
        move.l  #0x00002000,72(%a4)             | gravity 0.125
        move.l  #0x0002e000,68(%a4)             | vspeed 2.875
        move.w  #0x0086,%d0                     | take-off
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 012886 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
at_012892:
        move.l  #0x012cea,%d0                   | roaming_anim_end_wait
        move.l  #0x0128b2,%d1                   | then the airborne start
        jsr     0x0012e8.l
at_0128A4:
        jsr     0x00e9f8.l
at_0128AA:
        jsr     0x0024ee.l
at_0128B0:
        rts

at_0128B2:                                      | roaming_hop_a_airborne
        move.w  #0x0087,%d0
        bset    #6,127(%a4)
|@ chosen 0128B6 4 : BSET for bit 6, as at $012886
at_0128BC:
        jsr     0x00e9dc.l
at_0128C2:
        move.l  #0x0128c8,(%a4)
at_0128C8:                                      | roaming_hop_a_step
        jsr     0x00efce.l                      | gravity_step
at_0128CE:
        ble.w   at_0128E0                       | landed
        jsr     0x00e9f8.l
at_0128D8:
        jsr     0x0024ee.l
at_0128DE:
        rts
|@ chosen 0128CE 4 : BLE.W to the landing right after the frame tail
at_0128E0:                                      | the landing (loop head)
        clr.l   60(%a4)                         | vel_height
        clr.l   40(%a4)                         | height
        move.w  #0x0088,%d0
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 0128EC 4 : BSET for bit 6, as at $012886
at_0128F8:
        move.l  #0x012cea,%d0
        move.l  #0x0127d4,%d1                   | then roaming_object_idle
        jsr     0x0012e8.l
|@ inside 012908 012904
|@ decode 012908 "MOVE.B $4EB9(A0),(A1)+"
|@ decode 01290C "ORI.B #$F8,D0"
at_01290A:
        jsr     0x00e9f8.l
at_012910:
        jsr     0x0024ee.l
at_012916:
        rts

at_012918:                                      | roaming_hop_b
        move.l  #0x00002000,72(%a4)
        move.l  #0x0002e000,68(%a4)
        move.w  #0x0086,%d0
at_01292C:
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 01292C 4 : BSET for bit 6, as at $012886
at_012938:
        move.l  #0x012cea,%d0
        move.l  #0x012958,%d1
        jsr     0x0012e8.l
at_01294A:
        jsr     0x00e9f8.l
at_012950:
        jsr     0x0024ee.l
at_012956:
        rts

at_012958:                                      | roaming_hop_b_airborne
        move.w  #0x0089,%d0
        bset    #6,127(%a4)
|@ chosen 01295C 4 : BSET for bit 6, as at $012886
        jsr     0x00e9dc.l
at_012968:
        move.l  #0x01296e,(%a4)
at_01296E:                                      | roaming_hop_b_step
        jsr     0x00efce.l
at_012974:
        ble.w   at_0128E0                       | landed: back to the landing
        jsr     0x00e9f8.l
at_01297E:
        jsr     0x0024ee.l
at_012984:
        rts
|@ decode 012974 "BLE.W $0128E0"
