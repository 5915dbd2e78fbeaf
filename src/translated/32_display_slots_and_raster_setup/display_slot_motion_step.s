| display_slot_motion_step: the view block's (A4) vertical offsets once per frame. The posted
| one-frame offset moves into height_offset; while the shake count runs, the passes with bit 1
| of the pass counter clear show the count (and count it down), the others show 0.

        .section .at_010468,"ax"
at_010468:
        move.w  72(%a4),74(%a4)                 | height_offset := height_offset_request
|@ words 010468 396C 0048 004A
|@ cycles 010468 20
at_01046E:
        clr.w   72(%a4)
|@ words 01046E 426C 0048
|@ cycles 01046E 16
at_010472:
        move.w  68(%a4),%d0                     | scroll_block_counter, the shake count
|@ words 010472 302C 0044
|@ cycles 010472 12
at_010476:
        bne.s   at_01047C
|@ words 010476 6604
|@ cycles 010476 10 t
|@ cycles 010476 8 n
at_010478:
        rts
|@ words 010478 4E75
|@ cycles 010478 16

        .section .at_01047C,"ax"
at_01047C:
        clr.w   70(%a4)                         | shake_offset
|@ words 01047C 426C 0046
|@ cycles 01047C 16
at_010480:
        btst    #1,-15979(%a5)                  | low byte of pass_counter
|@ words 010480 082D 0001 C195
|@ cycles 010480 16
at_010486:
        beq.s   at_01048C
|@ words 010486 6704
|@ cycles 010486 10 t
|@ cycles 010486 8 n
at_010488:
        rts
|@ words 010488 4E75
|@ cycles 010488 16

        .section .at_01048C,"ax"
at_01048C:
        move.w  %d0,70(%a4)
|@ words 01048C 3940 0046
|@ cycles 01048C 12
at_010490:
        subq.w  #1,68(%a4)
|@ words 010490 536C 0044
|@ cycles 010490 16
at_010494:
        bcs.s   at_01049A
|@ words 010494 6504
|@ cycles 010494 10 t
|@ cycles 010494 8 n
at_010496:
        rts
|@ words 010496 4E75
|@ cycles 010496 16

        .section .at_01049A,"ax"
at_01049A:
        clr.w   68(%a4)                         | a count that was 0 stays 0
|@ words 01049A 426C 0044
|@ cycles 01049A 16
at_01049E:
        rts
|@ words 01049E 4E75
|@ cycles 01049E 16
|@ path 010468 n to exit = 72 5
|@ path 010468 t n to exit = 114 8
|@ path 010468 t t n to exit = 152 11
|@ path 010468 t t t to exit = 170 12
|@ path 010496 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 010482 1 ignored : the unused high byte of the bit number word
