| reset_sound_queue: clears the whole sound block ($1095C2-$1097C9: ring, queue, count, both
| ring indexes, status and last byte) one long at a time, then queues the start-up commands
| $0004, $0003 and $0007.

        .section .at_0752CE,"ax"
at_0752CE:                                      | reset_sound_queue
        moveq   #0,%d0
        lea     0x1095c2.l,%a0                  | sound_ring
|@ words 0752CE 7000 41F9 0010 95C2
|@ chosen 0752CE 8 : only the effect is known (D0 = 0, A0 = $1095C2); MOVEQ and LEA absolute long chosen
at_0752D6:                                      | clearing loop, while A0 <= $1097C9
        cmpa.l  #0x1097c9,%a0
        bhi.s   at_0752E2
        move.l  %d0,(%a0)+
        bra.s   at_0752D6
|@ words 0752D6 B1FC 0010 97C9 6204 20C0 60F4
|@ chosen 0752D6 12 : the test-first loop's compare and its short branches chosen to fit the 20 bytes up to the first call
at_0752E2:
        move.w  #0x0004,%d0
        .word   0x6100, 0x001a                  | bsr.w queue_sound_command
|@ words 0752E2 303C 0004 6100 001A
|@ decode 0752E6 "BSR.W $075302"
at_0752EA:
        move.w  #0x0003,%d0
        .word   0x6100, 0x0012                  | bsr.w queue_sound_command
|@ words 0752EA 303C 0003 6100 0012
|@ decode 0752EE "BSR.W $075302"
at_0752F2:
        move.w  #0x0007,%d0
        .word   0x6100, 0x000a                  | bsr.w queue_sound_command
|@ words 0752F2 303C 0007 6100 000A
|@ decode 0752F6 "BSR.W $075302"
|@ chosen 0752E2 24 : each 8-byte step between the return points is MOVE.W #imm,D0 and BSR.W; MOVEQ with JSR absolute long would fit as well
at_0752FA:
        rts
|@ words 0752FA 4E75
