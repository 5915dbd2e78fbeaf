| The approach countdown: the heads set the target class (class_limit +32), hold stick 4, load
| a 90-frame countdown (+34) and note the class (noted_class +33); approach_countdown ends the
| sequence when class_limit >= distance_class (signed) or on the 90th run.
        .include "far_branches.inc"

        .section .at_05D56C,"ax"
at_05D56C:                                      | approach heads
        clr.b   32(%a6)                         | class_limit
        bra.w   at_05D582
at_05D574:
        move.b  #1,32(%a6)
        bra.s   at_05D582
at_05D57C:
        move.b  #2,32(%a6)
at_05D582:
        move.b  #4,40(%a6)                      | stick
        move.w  #90,34(%a6)                     | countdown
        move.b  20(%a6),33(%a6)                 | noted_class := distance_class
        move.l  #0x5d59a,(%a6)                  | approach_countdown
at_05D59A:                                      | approach_countdown
        subq.w  #1,34(%a6)
        beq_far 0x5f61a, 0x5d59e
        move.b  32(%a6),%d0
        cmp.b   20(%a6),%d0
        bge_far 0x5f61a, 0x5d5aa                | close enough: end
        rts
|@ path 05D59A t to exit = 44 3
|@ path 05D59A n t to exit = 80 6
|@ path 05D59A n n to exit = 80 6
|@ path 05D56C to 05D59A = 98 6
|@ path 05D574 to 05D59A = 98 6
|@ path 05D57C to 05D59A = 88 5
|@ path 05D570 to 05D588 = 26 2



|@ words 05D56C 422E 0020 6000 0010 1D7C 0001 0020 6006 1D7C 0002 0020
|@ words 05D582 1D7C 0004 0028 3D7C 005A 0022 1D6E 0014 0021 2CBC 0005 D59A
|@ words 05D59A 536E 0022 6700 207A 102E 0020 B02E 0014 6C00 206E 4E75
|@ decode 05D59E "BEQ.W $05F61A" |g
|@ decode 05D5AA "BGE.W $05F61A" |g
|@ cycles 05D56C 16
|@ cycles 05D570 10
|@ cycles 05D574 16
|@ cycles 05D57A 10
|@ cycles 05D57C 16
|@ cycles 05D582 16
|@ cycles 05D588 16
|@ cycles 05D58E 20
|@ cycles 05D594 20
|@ cycles 05D59A 16
|@ cycles 05D59E 10 t
|@ cycles 05D59E 12 n
|@ cycles 05D5A2 12
|@ cycles 05D5A6 12
|@ cycles 05D5AA 10 t
|@ cycles 05D5AA 12 n
|@ cycles 05D5AE 16
|@ chosen 05D576 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D57E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D584 1 ignored : the unused high byte of the byte immediate word
