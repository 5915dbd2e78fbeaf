| set_object_action: record the action in D0.w and reset the animation state, so that the next
| animation step loads the new action's script (the sequence word is compared with $FFFF there).
| Only the request is recorded: an object may change its action several times in one frame and
| only the last one is loaded. D0 and every other register but A7 stay as they were.

        .section .at_00E9DC,"ax"
at_00E9DC:                                      | set_object_action
        move.w  %d0,96(%a4)                     | action
|@ words 00E9DC 3940 0060
|@ cycles 00E9DC 12
at_00E9E0:
        move.w  #0xffff,100(%a4)                | loaded_sequence: ask for a reload
|@ words 00E9E0 397C FFFF 0064
|@ cycles 00E9E0 16
at_00E9E6:
        clr.b   102(%a4)                        | frame_index
|@ words 00E9E6 422C 0066
|@ cycles 00E9E6 16
at_00E9EA:
        clr.w   110(%a4)                        | action_flags and frame_timer
|@ words 00E9EA 426C 006E
|@ cycles 00E9EA 16
at_00E9EE:
        clr.b   106(%a4)                        | frame_flags
|@ words 00E9EE 422C 006A
|@ cycles 00E9EE 16
|@ inside 00E9F0 00E9EE
|@ decode 00E9F0 "ORI.W #$422C,$7E(A2)" 20
at_00E9F2:
        clr.b   126(%a4)                        | anim_flags: also releases an ended or held animation
|@ words 00E9F2 422C 007E
|@ cycles 00E9F2 16
at_00E9F6:
        rts
|@ words 00E9F6 4E75
|@ cycles 00E9F6 16

|@ path 00E9DC to exit = 108 7
|@ path 00E9EE to exit = 48 3
|@ path 00E9F0 to exit = 36 2
