| queue_sound_command: appends the command word in D0.w to the sound queue unless it is queued
| already; ignored while the queue is full (status bit 5) or requests are off (bit 0). D0, D1
| and A0 are saved and restored, so every register comes back unchanged.

        .section .at_075302,"ax"
at_075302:                                      | queue_sound_command
        btst    #5,0x17c8(%a5)                  | sound_status: queue full
        bne.w   at_075316
        btst    #0,0x17c8(%a5)                  | sound_status: requests off
        beq.w   at_075318
at_075316:
        rts
at_075318:
        movem.l %d0-%d1/%a0,-(%a7)
        lea     0x1096c2.l,%a0                  | sound_queue
        clr.w   %d1
|@ words 075302 082D 0005 17C8 6600 000C 082D 0000 17C8 6700 0004 4E75
|@ words 075318 48E7 C080 41F9 0010 96C2 4241
|@ chosen 075302 22 : only the two early returns are known; A5-relative bit tests and word branches round a lone RTS chosen
|@ chosen 07531C 8 : A0 := $1096C2 and D1.w := 0 as LEA absolute long and CLR.W, to fit the loop head at $075324
at_075324:                                      | duplicate scan, one queued word a pass
        cmp.w   0x17c2(%a5),%d1                 | sound_queue_count, read afresh each pass
        beq.w   at_07533A
        cmp.w   0(%a0,%d1.w),%d0
        beq.w   at_075354                       | queued already
        addq.w  #2,%d1
        bra.w   at_075324
|@ words 075324 B26D 17C2 6700 0010 B070 1000 6700 0022 5441 6000 FFEC
|@ chosen 075324 22 : the scan's compares and word branches chosen to fit the append at $07533A
at_07533A:                                      | append at the count
        move.w  0x17c2(%a5),%d1
        move.w  %d0,0(%a0,%d1.w)
        addq.w  #2,%d1
        move.w  %d1,0x17c2(%a5)
        cmpi.w  #0x0100,%d1
        bcs.s   at_075354
|@ words 07533A 322D 17C2 3180 1000 5441 3B41 17C2 0C41 0100 6506
|@ chosen 07533A 20 : the append's instruction forms chosen to end where the bit set that $075350 decodes inside begins
at_07534E:
        bset    #5,0x17c8(%a5)                  | sound_status: queue full
|@ words 07534E 08ED 0005 17C8
|@ inside 075350 07534E
|@ decode 075350 "ORI.B #$C8,D5"
at_075354:                                      | common exit
        movem.l (%a7)+,%d0-%d1/%a0
        rts
|@ words 075354 4CDF 0103 4E75
