| The gravity steps. gravity_step hands this frame's vertical speed to the next position step as
| vel_height, takes the gravity off the speed, and for an object that is not rising returns the
| height that the position step will produce, so that callers can test LE for a landing.
| apply_gravity_to_vertical_speed only changes the speed.

        .section .at_00EFCE,"ax"
at_00EFCE:                                      | gravity_step
        move.l  68(%a4),%d0                     | vspeed
        move.l  %d0,60(%a4)                     | vel_height
|@ words 00EFCE 202C 0044 2940 003C
|@ cycles 00EFCE 16
|@ cycles 00EFD2 16
at_00EFD6:
        move.l  %d0,%d1
        sub.l   72(%a4),%d1                     | gravity
        move.l  %d1,68(%a4)                     | vspeed
        tst.l   %d0
        ble.s   at_00EFE6                       | not rising
        rts
|@ words 00EFD6 2200 92AC 0048 2941 0044 4A80 6F02 4E75
|@ cycles 00EFD6 4
|@ cycles 00EFD8 18
|@ cycles 00EFDC 16
|@ cycles 00EFE0 4
|@ cycles 00EFE2 10 t
|@ cycles 00EFE2 8 n
|@ cycles 00EFE4 16
|@ decode 00EFD8 "SUB.L $48(A4),D1"
|@ decode 00EFE2 "BLE.S $00EFE6"
at_00EFE6:
        add.l   40(%a4),%d0                     | height
        rts
|@ words 00EFE6 D0AC 0028 4E75
|@ cycles 00EFE6 18
|@ cycles 00EFEA 16
|@ decode 00EFE6 "ADD.L $28(A4),D0"

|@ path 00EFCE n to exit = 98 8
|@ path 00EFCE t to exit = 118 9
|@ path 00EFD6 to 00EFE2 = 42 4
|@ path 00EFE2 n to exit = 24 2
|@ path 00EFE2 t to exit = 44 3
|@ path 00EFD6 n to exit = 66 6
|@ path 00EFD6 t to exit = 86 7

| The word at $00EFEC is not known; nothing reaches it.

        .section .at_00EFEE,"ax"
at_00EFEE:                                      | apply_gravity_to_vertical_speed
        move.l  68(%a4),%d1                     | vspeed
        move.l  %d1,%d0
at_00EFF4:
        sub.l   72(%a4),%d0                     | gravity
        move.l  %d0,68(%a4)                     | vspeed
at_00EFFC:
        rts
|@ words 00EFEE 222C 0044 2001 90AC 0048 2940 0044 4E75
|@ cycles 00EFEE 16
|@ cycles 00EFF2 4
|@ cycles 00EFF4 18
|@ cycles 00EFF8 16
|@ cycles 00EFFC 16
|@ path 00EFEE to exit = 70 5
|@ path 00EFFC to exit = 16 1
| Entered at $00EFF0, the displacement word of the first MOVE.L and the MOVE.L D1,D0 decode as
| one immediate OR into D4, which ends where the SUB.L starts.
|@ inside 00EFF0 00EFEE
|@ decode 00EFF0 "ORI.W #$2001,D4" 8
|@ path 00EFF0 to exit = 58 4
