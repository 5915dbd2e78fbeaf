| sound_command_output: once per sent frame, moves the queued command words into the 256-byte
| ring (two bytes a word, until the ring would overrun the read index), sends at most one ring
| byte to the sound command port (skipping the empty high byte of a one-byte command), then
| empties the queue and clears the queue-full bit.

        .section .at_07535A,"ax"
at_07535A:                                      | sound_command_output
        bclr    #1,0x17c8(%a5)                  | sound_status
        lea     0x15c2(%a5),%a2                 | sound_ring
        tst.w   0x17c2(%a5)                     | sound_queue_count
        beq.s   at_0753A0
        lea     0x16c2(%a5),%a1                 | sound_queue
        move.w  0x17c6(%a5),%d2                 | sound_ring_write
        clr.w   %d1
|@ words 07535A 08AD 0001 17C8 45ED 15C2 4A6D 17C2 6736 43ED 16C2 342D 17C6 4241
|@ chosen 07535A 26 : only the steps are known; A5-relative forms, TST.W, a short branch and CLR.W chosen to fit the copy loop's head at $075374
at_075374:                                      | copy loop, one queued word a pass
        cmp.w   0x17c2(%a5),%d1
        bcc.s   at_0753A0
        move.w  0(%a1,%d1.w),%d0
        move.w  %d0,0(%a2,%d2.w)
        addq.w  #2,%d1
        addq.w  #2,%d2
        cmpi.w  #0x0100,%d2
        bcs.s   1f
        clr.w   %d2
1:      move.w  %d2,0x17c6(%a5)                 | sound_ring_write, after every word
        move.w  0x17c4(%a5),%d0                 | sound_ring_read
        andi.w  #0xfffe,%d0
        cmp.w   %d0,%d2
        beq.s   at_0753A0                       | the ring is full
        bra.s   at_075374
|@ words 075374 B26D 17C2 6426 3031 1000 3580 2000 5441 5442 0C42 0100 6502 4242
|@ words 07538E 3B42 17C6 302D 17C4 0240 FFFE B440 6702 60D4
|@ chosen 075374 44 : the copy's instruction forms and short branches chosen to fit the feed loop's head at $0753A4
at_0753A0:
        move.w  0x17c4(%a5),%d2                 | sound_ring_read
|@ words 0753A0 342D 17C4
|@ chosen 0753A0 4 : the A5-relative form
at_0753A4:                                      | feed loop, one ring byte a pass
        cmp.w   0x17c6(%a5),%d2
        beq.s   at_0753DC                       | the ring is empty: nothing sent
        move.b  0(%a2,%d2.w),%d0
        btst    #0,%d2
        bne.s   at_0753C4                       | a low byte goes out whatever its value
        tst.b   %d0
        bne.s   at_0753C4
        addq.w  #1,%d2                          | an empty high byte is skipped
        cmpi.w  #0x0100,%d2
        bcs.s   at_0753A4
        clr.w   %d2
        bra.s   at_0753A4
at_0753C4:                                      | send
        move.b  %d0,0x320000.l                  | SOUND_COMMAND
        move.b  %d0,0x17c9(%a5)                 | sound_last_byte
        addq.w  #1,%d2
        cmpi.w  #0x0100,%d2
        bcs.s   1f
        clr.w   %d2
1:      move.w  %d2,0x17c4(%a5)                 | sound_ring_read
at_0753DC:
        clr.w   0x17c2(%a5)                     | the queue is emptied
        bclr    #5,0x17c8(%a5)                  | queue full cleared
        rts
|@ words 0753A4 B46D 17C6 6732 1032 2000 0802 0000 6610 4A00 660C 5242 0C42 0100 65E4 4242 60E0
|@ words 0753C4 13C0 0032 0000 1B40 17C9 5242 0C42 0100 6502 4242 3B42 17C4
|@ words 0753DC 426D 17C2 08AD 0005 17C8 4E75
|@ chosen 0753A4 68 : the feed and the end: instruction forms and short branches chosen; nothing after the RTS is known
