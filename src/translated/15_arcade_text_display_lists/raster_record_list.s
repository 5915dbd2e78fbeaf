| The raster record list: appending a record, moving a record to a new key, and the two
| subroutines they share, detaching a record found by its identity (param:handler_index) and
| linking a record in front of the first record with a higher key. Records are 14 bytes at
| $1056D4 (A1), addressed by sign-extended word offsets; a negative link is the end.

        .section .at_0023A6,"ax"
at_0023A6:
        lea     -10540(%a5),%a1                 | append_raster_record: raster_records
|@ words 0023A6 43ED D6D4
|@ cycles 0023A6 8
at_0023AA:
        move.w  -10400(%a5),%d4                 | the next free record
|@ words 0023AA 382D D760
|@ cycles 0023AA 12
at_0023AE:
        addi.w  #14,-10400(%a5)
|@ words 0023AE 066D 000E D760
|@ cycles 0023AE 20
at_0023B4:
        move.w  %d7,0(%a1,%d4.w)                | sort_key
|@ words 0023B4 3387 4000
|@ cycles 0023B4 14
at_0023B8:
        move.w  %d6,6(%a1,%d4.w)                | param
|@ words 0023B8 3386 4006
|@ cycles 0023B8 14
at_0023BC:
        move.w  %d5,8(%a1,%d4.w)                | handler_index
|@ words 0023BC 3385 4008
|@ cycles 0023BC 14
at_0023C0:
        move.l  %a3,10(%a1,%d4.w)               | target
|@ words 0023C0 238B 400A
|@ cycles 0023C0 18
at_0023C4:
        bsr.w   at_002412                       | link it by its key
|@ words 0023C4 6100 004C
|@ cycles 0023C4 18
at_0023C8:
        rts
|@ words 0023C8 4E75
|@ cycles 0023C8 16

at_0023CA:
        lea     -10540(%a5),%a1                 | move_raster_record: raster_records
|@ words 0023CA 43ED D6D4
|@ cycles 0023CA 8
|@ inside 0023CC 0023CA
|@ decode 0023CC "ADDA.W (A4),A3" 12
at_0023CE:
        bsr.w   at_0023DE                       | detach_raster_record
|@ words 0023CE 6100 000E
|@ cycles 0023CE 18
at_0023D2:
        bne.s   at_0023D8                       | found: link it under its new key
|@ words 0023D2 6604
|@ cycles 0023D2 10 t
|@ cycles 0023D2 8 n
|@ chosen 0023D3 1 : the call is placed as a word BSR ending at its return address, so the branch skips the two unknown bytes before it
at_0023D4:
        rts                                     | no record has that identity
|@ words 0023D4 4E75
|@ cycles 0023D4 16

        .section .at_0023D8,"ax"
at_0023D8:
        bsr.w   at_002412                       | link_raster_record
|@ words 0023D8 6100 0038
|@ cycles 0023D8 18
|@ chosen 0023D8 4 : the call ends at its return address $0023DC; the word form, like the other calls of these routines, rather than a short BSR at $0023DA
at_0023DC:
        rts
|@ words 0023DC 4E75
|@ cycles 0023DC 16

at_0023DE:
        move.w  %d6,%d0                         | detach_raster_record: the identity in D0
|@ words 0023DE 3006
|@ cycles 0023DE 4
at_0023E0:
        swap    %d0
|@ words 0023E0 4840
|@ cycles 0023E0 4
at_0023E2:
        move.w  %d5,%d0
|@ words 0023E2 3005
|@ cycles 0023E2 4
at_0023E4:
        moveq   #0,%d4                          | from the head
|@ words 0023E4 7800
|@ cycles 0023E4 4
at_0023E6:
        move.w  2(%a1,%d4.w),%d4                | next
|@ words 0023E6 3831 4002
|@ cycles 0023E6 14
at_0023EA:
        bmi.w   at_00240E                       | past the tail: not found
|@ words 0023EA 6B00 0022
|@ cycles 0023EA 10 t
|@ cycles 0023EA 12 n
at_0023EE:
        cmp.l   6(%a1,%d4.w),%d0                | param:handler_index
|@ words 0023EE B0B1 4006
|@ cycles 0023EE 20
at_0023F2:
        bne.w   at_0023E6
|@ words 0023F2 6600 FFF2
|@ cycles 0023F2 10 t
|@ cycles 0023F2 12 n
at_0023F6:
        move.w  4(%a1,%d4.w),%d2                | prev
|@ words 0023F6 3431 4004
|@ cycles 0023F6 14
at_0023FA:
        move.w  2(%a1,%d4.w),%d3                | next
|@ words 0023FA 3631 4002
|@ cycles 0023FA 14
|@ inside 0023FC 0023FA
|@ decode 0023FC "NEGX.B D2" 4
at_0023FE:
        move.w  %d3,2(%a1,%d2.w)                | the predecessor skips it
|@ words 0023FE 3383 2002
|@ cycles 0023FE 14
|@ inside 002400 0023FE
|@ decode 002400 "MOVE.L D2,D0" 4
at_002402:
        move.w  %d2,4(%a1,%d3.w)                | and so does the successor
|@ words 002402 3382 3004
|@ cycles 002402 14
at_002406:
        move.w  %d7,0(%a1,%d4.w)                | the new key
|@ words 002406 3387 4000
|@ cycles 002406 14
at_00240A:
        tst.w   %d4                             | Z clear: found
|@ words 00240A 4A44
|@ cycles 00240A 4
at_00240C:
        rts
|@ words 00240C 4E75
|@ cycles 00240C 16
at_00240E:
        moveq   #0,%d4                          | Z set: not found
|@ words 00240E 7800
|@ cycles 00240E 4
at_002410:
        rts
|@ words 002410 4E75
|@ cycles 002410 16

at_002412:
        moveq   #0,%d3                          | link_raster_record: from the head
|@ words 002412 7600
|@ cycles 002412 4
at_002414:
        move.w  2(%a1,%d3.w),%d3                | next
|@ words 002414 3631 3002
|@ cycles 002414 14
|@ inside 002416 002414
|@ decode 002416 "MOVE.W D2,D0" 4
at_002418:
        cmp.w   0(%a1,%d3.w),%d7                | equal keys are passed
|@ words 002418 BE71 3000
|@ cycles 002418 14
at_00241C:
        bcc.w   at_002414
|@ words 00241C 6400 FFF6
|@ cycles 00241C 10 t
|@ cycles 00241C 12 n
at_002420:
        move.w  4(%a1,%d3.w),%d2                | the predecessor
|@ words 002420 3431 3004
|@ cycles 002420 14
at_002424:
        move.w  %d4,2(%a1,%d2.w)                | predecessor's next
|@ words 002424 3384 2002
|@ cycles 002424 14
at_002428:
        move.w  %d2,4(%a1,%d4.w)                | new prev
|@ words 002428 3382 4004
|@ cycles 002428 14
at_00242C:
        move.w  %d3,2(%a1,%d4.w)                | new next
|@ words 00242C 3383 4002
|@ cycles 00242C 14
at_002430:
        move.w  %d4,4(%a1,%d3.w)                | successor's prev
|@ words 002430 3384 3004
|@ cycles 002430 14
|@ inside 002432 002430
|@ decode 002432 "MOVE.W D4,D0" 4
at_002434:
        rts
|@ words 002434 4E75
|@ cycles 002434 16

| append_raster_record to its call, and on from the call's return.
|@ path 0023A6 to exit = 118 8
|@ path 0023C4 to exit = 18 1
|@ path 0023C8 to exit = 16 1
| move_raster_record: to the detach, then the two outcomes at its return point.
|@ path 0023CA to exit = 26 2
|@ path 0023CC to exit = 30 2
|@ path 0023CE to exit = 18 1
|@ path 0023D2 n to exit = 24 2
|@ path 0023D2 t to exit = 28 2
|@ path 0023DC to exit = 16 1
| detach_raster_record: found at the first and second comparison (108 + 56j, 11 + 4j), not
| found after one and five comparisons (60 + 56m, 8 + 4m), one pass of the walk.
|@ path 0023DE n n to exit = 164 15
|@ path 0023DE n t n n to exit = 220 19
|@ path 0023DE n t t to exit = 116 12
|@ path 0023DE n t n t n t n t n t t to exit = 340 28
|@ path 0023E6 n t to 0023E6 = 56 4
|@ path 0023E0 n n to exit = 160 14
|@ path 0023FC to exit = 66 6
|@ path 0023FE to exit = 62 5
|@ path 002400 to exit = 52 5
|@ path 002406 to exit = 34 3
|@ path 00240A to exit = 20 2
|@ path 002410 to exit = 16 1
| link_raster_record: k = 1 and k = 3 (92 + 38k, 7 + 3k), one pass of the walk.
|@ path 002412 n to exit = 130 10
|@ path 002412 t t n to exit = 206 16
|@ path 002414 t to 002414 = 38 3
|@ path 002416 n to exit = 116 9
|@ path 002418 n to exit = 112 8
|@ path 002424 to exit = 72 5
|@ path 002432 to exit = 20 2
|@ path 002434 to exit = 16 1
