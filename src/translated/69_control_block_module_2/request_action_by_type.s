| request_action_by_type, which the per-type request runs on into: TaskBlock.action_request
| (+161) := the byte of action_request_table ($05E44E, 16 bytes a type, ROM data) at the column
| in D0; a request is given 32 frames (request_frames +162) and the state await_request_taken,
| a byte of 0 ends the sequence.
        .include "far_branches.inc"

        .section .at_05E40E,"ax"
at_05E40E:                                      | request_action_by_type
        move.w  16(%a4),%d1                     | type
        lsl.w   #4,%d1
        add.w   %d1,%d0
        move.b  (0x5e44e-0x5e418,%pc,%d0.w),161(%a4) | action_request
        beq_far 0x5f61a, 0x5e41c                | none: end
        move.b  #0x20,162(%a4)                  | request_frames
        move.l  #0x5e52e,(%a6)                  | await_request_taken
        rts
|@ decode 05E416 "MOVE.B $36(PC,D0.W),$A1(A4)"
|@ path 05E40E n to exit = 116 8
|@ path 05E40E t to exit = 80 6
|@ path 05E412 to 05E41C = 40 3
|@ path 05E41C n to 05E426 = 28 2



|@ words 05E40E 322C 0010 E949 D041 197B 0036 00A1 6700 11FC 197C 0020 00A2
|@ words 05E426 2CBC 0005 E52E 4E75
|@ decode 05E41C "BEQ.W $05F61A" |g
|@ cycles 05E40E 12
|@ cycles 05E412 14
|@ cycles 05E414 4
|@ cycles 05E416 22
|@ cycles 05E41C 10 t
|@ cycles 05E41C 12 n
|@ cycles 05E420 16
|@ cycles 05E426 20
|@ cycles 05E42C 16
