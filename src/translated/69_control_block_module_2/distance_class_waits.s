| Distance-class waits: a head writes the stick once, sets the target class (class_limit +32)
| and a frame limit, and runs the wait at once; the wait ends the sequence when the count runs
| out or when class_limit >= distance_class (+20), signed. wait_for_class_flagged raises
| done_mask (+29) first when its time runs out; wait_for_class_90 counts countdown (+34) and
| its heads note the starting class in noted_class (+33).
| Control block (A6): state +0, hold_frames +18, stick +40.
        .include "far_branches.inc"

        .section .at_05D244,"ax"
at_05D244:                                      | stick-0 class heads
        move.w  #180,18(%a6)                    | hold_frames
        move.b  #0,32(%a6)                      | class_limit
        move.b  #0,40(%a6)                      | stick
        move.l  #0x5d300,(%a6)                  | wait_for_class
        bra.w   at_05D300
at_05D260:
        move.w  #180,18(%a6)
        move.b  #1,32(%a6)
        move.b  #0,40(%a6)
        move.l  #0x5d300,(%a6)
        bra.w   at_05D300
at_05D27C:
        move.w  #180,18(%a6)
        move.b  #2,32(%a6)
        move.b  #0,40(%a6)
        move.l  #0x5d300,(%a6)
        bra.w   at_05D300
at_05D298:                                      | short flagged head
        move.w  #9,18(%a6)
at_05D29E:
        move.b  #2,32(%a6)
        move.b  #0,40(%a6)
        move.l  #0x5d316,(%a6)                  | wait_for_class_flagged
        bra.w   at_05D316
at_05D2B4:                                      | stick-5 class heads
        move.w  #180,18(%a6)
        move.b  #0,32(%a6)
        move.b  #5,40(%a6)
        move.l  #0x5d300,(%a6)
        bra.s   at_05D300
at_05D2CE:
        move.w  #180,18(%a6)
        move.b  #1,32(%a6)
        move.b  #5,40(%a6)
        move.l  #0x5d300,(%a6)
        bra.s   at_05D300
at_05D2E8:
        move.w  #180,18(%a6)
        move.b  #2,32(%a6)
        move.b  #5,40(%a6)
        move.l  #0x5d300,(%a6)
at_05D300:                                      | wait_for_class
        subq.w  #1,18(%a6)                      | hold_frames
        beq_far 0x5f61a, 0x5d304
at_05D308:
        move.b  32(%a6),%d0                     | class_limit
        cmp.b   20(%a6),%d0                     | distance_class
        bge_far 0x5f61a, 0x5d310                | reached: end
        rts
at_05D316:                                      | wait_for_class_flagged
        subq.w  #1,18(%a6)
        beq_far 0x5f614, 0x5d31a                | the done-mask tail
        move.b  32(%a6),%d0
        cmp.b   20(%a6),%d0
        bge_far 0x5f61a, 0x5d326
        rts
|@ path 05D300 t to exit = 44 3
|@ path 05D300 n t to exit = 80 6
|@ path 05D300 n n to exit = 80 6
|@ path 05D308 t to exit = 52 4
|@ path 05D308 n to exit = 52 4
|@ path 05D310 n to exit = 28 2
|@ path 05D316 t to exit = 60 4
|@ path 05D316 n t to exit = 80 6
|@ path 05D316 n n to exit = 80 6
|@ path 05D244 n t to exit = 158 11
|@ path 05D244 n n to exit = 158 11
|@ path 05D244 t to exit = 122 8
|@ path 05D260 n n to exit = 158 11
|@ path 05D27C n t to exit = 158 11
|@ path 05D2B4 n n to exit = 158 11
|@ path 05D2CE n t to exit = 158 11
|@ path 05D2E8 n n to exit = 148 10
|@ path 05D298 n n to exit = 158 11
|@ path 05D29E n t to exit = 142 10
|@ path 05D29E t to exit = 122 8
|@ path 05D25C to 05D304 = 26 2
|@ path 05D2B0 to 05D31A = 26 2
|@ path 05D2CC to 05D304 = 26 2

|@ words 05D244 3D7C 00B4 0012 1D7C 0000 0020 1D7C 0000 0028 2CBC 0005 D300
|@ words 05D25C 6000 00A2 3D7C 00B4 0012 1D7C 0001 0020 1D7C 0000 0028
|@ words 05D272 2CBC 0005 D300 6000 0086 3D7C 00B4 0012 1D7C 0002 0020
|@ words 05D288 1D7C 0000 0028 2CBC 0005 D300 6000 006A 3D7C 0009 0012
|@ words 05D29E 1D7C 0002 0020 1D7C 0000 0028 2CBC 0005 D316 6000 0064
|@ words 05D2B4 3D7C 00B4 0012 1D7C 0000 0020 1D7C 0005 0028 2CBC 0005 D300
|@ words 05D2CC 6032 3D7C 00B4 0012 1D7C 0001 0020 1D7C 0005 0028
|@ words 05D2E0 2CBC 0005 D300 6018 3D7C 00B4 0012 1D7C 0002 0020
|@ words 05D2F4 1D7C 0005 0028 2CBC 0005 D300 536E 0012 6700 2314 102E 0020
|@ words 05D30C B02E 0014 6C00 2308 4E75 536E 0012 6700 22F8 102E 0020
|@ words 05D322 B02E 0014 6C00 22F2 4E75
|@ decode 05D304 "BEQ.W $05F61A" |g
|@ decode 05D310 "BGE.W $05F61A" |g
|@ decode 05D31A "BEQ.W $05F614" |g
|@ decode 05D326 "BGE.W $05F61A" |g
|@ cycles 05D244 16
|@ cycles 05D24A 16
|@ cycles 05D250 16
|@ cycles 05D256 20
|@ cycles 05D25C 10
|@ cycles 05D260 16
|@ cycles 05D266 16
|@ cycles 05D26C 16
|@ cycles 05D272 20
|@ cycles 05D278 10
|@ cycles 05D27C 16
|@ cycles 05D282 16
|@ cycles 05D288 16
|@ cycles 05D28E 20
|@ cycles 05D294 10
|@ cycles 05D298 16
|@ cycles 05D29E 16
|@ cycles 05D2A4 16
|@ cycles 05D2AA 20
|@ cycles 05D2B0 10
|@ cycles 05D2B4 16
|@ cycles 05D2BA 16
|@ cycles 05D2C0 16
|@ cycles 05D2C6 20
|@ cycles 05D2CC 10
|@ cycles 05D2CE 16
|@ cycles 05D2D4 16
|@ cycles 05D2DA 16
|@ cycles 05D2E0 20
|@ cycles 05D2E6 10
|@ cycles 05D2E8 16
|@ cycles 05D2EE 16
|@ cycles 05D2F4 16
|@ cycles 05D2FA 20
|@ cycles 05D300 16
|@ cycles 05D304 10 t
|@ cycles 05D304 12 n
|@ cycles 05D308 12
|@ cycles 05D30C 12
|@ cycles 05D310 10 t
|@ cycles 05D310 12 n
|@ cycles 05D314 16
|@ cycles 05D316 16
|@ cycles 05D31A 10 t
|@ cycles 05D31A 12 n
|@ cycles 05D31E 12
|@ cycles 05D322 12
|@ cycles 05D326 10 t
|@ cycles 05D326 12 n
|@ cycles 05D32A 16
        .section .at_05D47E,"ax"
at_05D47E:                                      | stick-3 class heads
        move.b  #0,32(%a6)                      | class_limit
        bra.s   at_05D494
at_05D486:
        move.b  #1,32(%a6)
        bra.s   at_05D494
at_05D48E:
        move.b  #2,32(%a6)
at_05D494:
        move.b  #3,40(%a6)                      | stick
        move.w  #90,34(%a6)                     | countdown
        move.b  20(%a6),33(%a6)                 | noted_class := distance_class
        move.l  #0x5d4ac,(%a6)                  | wait_for_class_90
at_05D4AC:                                      | wait_for_class_90
        subq.w  #1,34(%a6)                      | countdown
        beq_far 0x5f61a, 0x5d4b0
        move.b  32(%a6),%d0
        cmp.b   20(%a6),%d0
        bge_far 0x5f61a, 0x5d4bc
        rts
|@ path 05D4AC t to exit = 44 3
|@ path 05D4AC n t to exit = 80 6
|@ path 05D4AC n n to exit = 80 6
|@ path 05D47E n t to exit = 178 12
|@ path 05D47E n n to exit = 178 12
|@ path 05D486 n n to exit = 178 12
|@ path 05D48E n t to exit = 168 11
|@ path 05D48E n n to exit = 168 11
|@ path 05D484 to 05D49A = 26 2



|@ words 05D47E 1D7C 0000 0020 600E 1D7C 0001 0020 6006 1D7C 0002 0020
|@ words 05D494 1D7C 0003 0028 3D7C 005A 0022 1D6E 0014 0021 2CBC 0005 D4AC
|@ words 05D4AC 536E 0022 6700 2168 102E 0020 B02E 0014 6C00 215C 4E75
|@ decode 05D4B0 "BEQ.W $05F61A" |g
|@ decode 05D4BC "BGE.W $05F61A" |g
|@ cycles 05D47E 16
|@ cycles 05D484 10
|@ cycles 05D486 16
|@ cycles 05D48C 10
|@ cycles 05D48E 16
|@ cycles 05D494 16
|@ cycles 05D49A 16
|@ cycles 05D4A0 20
|@ cycles 05D4A6 20
|@ cycles 05D4AC 16
|@ cycles 05D4B0 10 t
|@ cycles 05D4B0 12 n
|@ cycles 05D4B4 12
|@ cycles 05D4B8 12
|@ cycles 05D4BC 10 t
|@ cycles 05D4BC 12 n
|@ cycles 05D4C0 16
|@ chosen 05D24C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D252 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D268 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D26E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D284 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D28A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D2A0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D2A6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D2BC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D2C2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D2D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D2DC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D2F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D2F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D480 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D488 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D490 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D496 1 ignored : the unused high byte of the byte immediate word
