| advance_fade_record: moves the record at A3 to its next step (wrapping at the step count),
| loads the step's countdown (only the low byte when bit 15 is set) and starts the step's palette
| sequence on the record's slot; bit 15 of the sequence value raises fade_sound_request.

        .section .at_007B9C,"ax"
at_007B9C:                                      | advance_fade_record
        addq.w  #1,10(%a3)                      | step index
at_007BA0:
        move.w  6(%a3),%d0                      | step count
        cmp.w   10(%a3),%d0
        bgt.w   at_007BB0
        clr.w   10(%a3)                         | wrap to the first step
at_007BB0:
        movea.l (%a3),%a0
        move.w  10(%a3),%d0
at_007BB6:
        add.w   %d0,%d0
        add.w   %d0,%d0                         | 4 bytes a step
        adda.w  %d0,%a0
        move.w  (%a0)+,8(%a3)                   | countdown
at_007BC0:
        bge.w   at_007BCE
        move.w  8(%a3),%d1
        andi.w  #0x00ff,8(%a3)                  | bit 15: the low byte only
at_007BCE:
        move.w  4(%a3),%d0                      | palette key
        move.w  (%a0),%d2                       | sequence value
at_007BD4:
        bpl.w   at_007BE2
        andi.w  #0x7fff,%d2
        move.w  #0xffff,-0xa4(%a5)              | fade_sound_request
at_007BE2:
        moveq   #0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_007BEA:
        rts
|@ words 007B9C 526B 000A 302B 0006 B06B 000A 6E00 0006 426B 000A 2053 302B 000A
|@ words 007BB6 D040 D040 D0C0 3758 0008 6C00 000C 322B 0008 026B 00FF 0008
|@ words 007BCE 302B 0004 3410 6A00 000C 0242 7FFF 3B7C FFFF FF5C 7200 4EB9 0007 2EBE 4E75
|@ cycles 007B9C 16
|@ cycles 007BA0 12
|@ cycles 007BA4 12
|@ cycles 007BA8 10 t
|@ path 007BA8 n to 007BB0 = 28 2
|@ cycles 007BB0 12
|@ cycles 007BB2 12
|@ path 007BB6 to 007BC0 = 32 4
|@ cycles 007BC0 10 t
|@ path 007BC0 n to 007BC8 = 24 2
|@ cycles 007BC8 20
|@ cycles 007BCE 12
|@ cycles 007BD2 8
|@ cycles 007BD4 10 t
|@ path 007BD4 n to 007BE2 = 36 3
|@ path 007BE2 to exit = 24 2
|@ cycles 007BEA 16
|@ path 007B9C t t t to exit = 170 16
|@ path 007B9C n n n to exit = 248 21
