| The per-frame update family: each member chains a fixed list of object steps on the object at
| A4 and returns with the registers and flags its last step left. Every call's return address is
| an entry, since control comes back there from the step's RTS. The steps are called with BSR.W,
| as everywhere in the object core: its code lies above $7FFF, beyond an absolute short JSR.

        .section .at_00E9F8,"ax"
at_00E9F8:                                      | update_object
        bsr.w   at_00EA30                       | update_object_facing
at_00E9FC:
        bsr.w   0xed92                          | move_object_by_velocity
at_00EA00:
        bsr.w   0xea42                          | step_object_animation
at_00EA04:
        bsr.w   0xeefe                          | apply_frame_display_offsets
at_00EA08:
        rts
|@ words 00E9F8 6100 0036 6100 0394 6100 0040 6100 04F8 4E75
|@ cycles 00E9F8 18
|@ cycles 00E9FC 18
|@ cycles 00EA00 18
|@ cycles 00EA04 18
|@ cycles 00EA08 16
|@ decode 00E9F8 "BSR.W $00EA30" 18
|@ decode 00E9FC "BSR.W $00ED92" 18
|@ decode 00EA00 "BSR.W $00EA42" 18
|@ decode 00EA04 "BSR.W $00EEFE" 18
|@ path 00E9F8 to exit = 18 1
|@ path 00E9FC to exit = 18 1
|@ path 00EA00 to exit = 18 1
|@ path 00EA04 to exit = 18 1
|@ path 00EA08 to exit = 16 1

at_00EA0A:                                      | update_object_in_place: no movement
        bsr.w   at_00EA30                       | update_object_facing
at_00EA0E:
        bsr.w   0xea42                          | step_object_animation
at_00EA12:
        rts
|@ words 00EA0A 6100 0024 6100 0032 4E75
|@ cycles 00EA0A 18
|@ cycles 00EA0E 18
|@ cycles 00EA12 16
|@ decode 00EA0A "BSR.W $00EA30" 18
|@ decode 00EA0E "BSR.W $00EA42" 18
|@ path 00EA0A to exit = 18 1
|@ path 00EA0E to exit = 18 1
|@ path 00EA12 to exit = 16 1

at_00EA14:                                      | update_fighter_object: fighter motion, no display step
        bsr.w   at_00EA30                       | update_object_facing
at_00EA18:
        bsr.w   0xecfa                          | fighter_motion_step
at_00EA1C:
        bsr.w   0xea42                          | step_object_animation
at_00EA20:
        rts
|@ words 00EA14 6100 001A 6100 02E0 6100 0024 4E75
|@ cycles 00EA14 18
|@ cycles 00EA18 18
|@ cycles 00EA1C 18
|@ cycles 00EA20 16
|@ decode 00EA14 "BSR.W $00EA30" 18
|@ decode 00EA18 "BSR.W $00ECFA" 18
|@ decode 00EA1C "BSR.W $00EA42" 18
|@ path 00EA14 to exit = 18 1
|@ path 00EA18 to exit = 18 1
|@ path 00EA1C to exit = 18 1
|@ path 00EA20 to exit = 16 1

at_00EA22:                                      | update_object_display: the display steps alone
        bsr.w   0xeefe                          | apply_frame_display_offsets
at_00EA26:
        bsr.w   0xedc6                          | adjust_object_x_to_scroll
at_00EA2A:
        bsr.w   0xeeb0                          | set_scale_from_depth
at_00EA2E:
        rts
|@ words 00EA22 6100 04DA 6100 039E 6100 0484 4E75
|@ cycles 00EA22 18
|@ cycles 00EA26 18
|@ cycles 00EA2A 18
|@ cycles 00EA2E 16
|@ decode 00EA22 "BSR.W $00EEFE" 18
|@ decode 00EA26 "BSR.W $00EDC6" 18
|@ decode 00EA2A "BSR.W $00EEB0" 18
|@ path 00EA22 to exit = 18 1
|@ path 00EA26 to exit = 18 1
|@ path 00EA2A to exit = 18 1
|@ path 00EA2E to exit = 16 1

| update_object_facing: D0 := 1 for an unmirrored object (bit 7 of facing_flags clear), else 0,
| stored into not_mirrored; D1's low byte keeps the flag byte.
at_00EA30:                                      | update_object_facing
        moveq   #0,%d0
        move.b  88(%a4),%d1                     | facing_flags
|@ words 00EA30 7000 122C 0058
|@ cycles 00EA30 4
|@ cycles 00EA32 12
at_00EA36:
        bmi.w   at_00EA3C                       | mirrored
|@ words 00EA36 6B00 0004
|@ cycles 00EA36 10 t
|@ cycles 00EA36 12 n
at_00EA3A:
        moveq   #1,%d0
|@ words 00EA3A 7001
|@ cycles 00EA3A 4
at_00EA3C:
        move.b  %d0,113(%a4)                    | not_mirrored
at_00EA40:
        rts
|@ words 00EA3C 1940 0071 4E75
|@ cycles 00EA3C 12
|@ cycles 00EA40 16
|@ path 00EA30 n to exit = 60 6
|@ path 00EA30 t to exit = 54 5
