| The auto-scroll display slot, first half: the entry handler, the wait for the stage object's
| start signal (autoscroll_state = 3), the start and the lead-in. Every step adds 8 to the
| integer words of autoscroll_distance ($10800A) and slot_scroll_x ($10800E) and places the slot
| with follow_parent_x_scrolled ($010704); bit 3 of display_slot_mask_latched ($1051E3) lets the
| slot be drawn while the sequence runs. All compares are signed words.

        .section .at_0105B0,"ax"
| autoscroll_entry_handler: with the state at 3 it resumes at the step the distance calls for.
at_0105B0:
        cmpi.w  #3,8(%a5)                       | autoscroll_state
|@ words 0105B0 0C6D 0003 0008
|@ cycles 0105B0 16
at_0105B6:
        beq.w   at_0105D6
|@ words 0105B6 6700 001E
|@ cycles 0105B6 10 t
|@ cycles 0105B6 12 n
at_0105BA:
        move.l  #0x000105c0,(%a4)               | handler := autoscroll_wait_handler, run now
|@ words 0105BA 28BC 0001 05C0
|@ cycles 0105BA 20

| autoscroll_wait_handler: until the state is 3 the slot stays hidden at X 0.
at_0105C0:
        cmpi.w  #3,8(%a5)
|@ words 0105C0 0C6D 0003 0008
|@ cycles 0105C0 16
at_0105C6:
        beq.w   at_0105FE
|@ words 0105C6 6700 0036
|@ cycles 0105C6 10 t
|@ cycles 0105C6 12 n
at_0105CA:
        andi.b  #0xf7,-11805(%a5)               | display_slot_mask_latched: bit 3 off
|@ words 0105CA 022D 00F7 D1E3
|@ cycles 0105CA 20
at_0105D0:
        clr.l   32(%a4)                         | slot X
|@ words 0105D0 42AC 0020
|@ cycles 0105D0 24
at_0105D4:
        rts
|@ words 0105D4 4E75
|@ cycles 0105D4 16
|@ path 0105C0 n to exit = 88 5
|@ path 0105C0 t to exit = 116 7

| The distance dispatch of the entry handler.
at_0105D6:
        cmpi.w  #0x22c0,10(%a5)                 | autoscroll_distance, integer word
|@ words 0105D6 0C6D 22C0 000A
|@ cycles 0105D6 16
at_0105DC:
        .word   0x6c00, 0x00c2                  | bge.w $0106A0: autoscroll_final_setup
|@ words 0105DC 6C00 00C2
|@ decode 0105DC "BGE.W $0106A0"
|@ cycles 0105DC 10 t
|@ cycles 0105DC 12 n
at_0105E0:
        cmpi.w  #0x1780,10(%a5)
|@ words 0105E0 0C6D 1780 000A
|@ cycles 0105E0 16
at_0105E6:
        .word   0x6c00, 0x0090                  | bge.w $010678: autoscroll_phase_3_setup
|@ words 0105E6 6C00 0090
|@ decode 0105E6 "BGE.W $010678"
|@ cycles 0105E6 10 t
|@ cycles 0105E6 12 n
at_0105EA:
        cmpi.w  #0x0d80,10(%a5)
|@ words 0105EA 0C6D 0D80 000A
|@ cycles 0105EA 16
at_0105F0:
        .word   0x6c00, 0x005e                  | bge.w $010650: autoscroll_phase_2_setup
|@ words 0105F0 6C00 005E
|@ decode 0105F0 "BGE.W $010650"
|@ cycles 0105F0 10 t
|@ cycles 0105F0 12 n
at_0105F4:
        cmpi.w  #0x0740,10(%a5)
|@ words 0105F4 0C6D 0740 000A
|@ cycles 0105F4 16
at_0105FA:
        .word   0x6c00, 0x002c                  | bge.w $010628: autoscroll_phase_1_setup
|@ words 0105FA 6C00 002C
|@ decode 0105FA "BGE.W $010628"
|@ cycles 0105FA 10 t
|@ cycles 0105FA 12 n

| autoscroll_start: shows the slot and runs the first lead-in step in the same pass.
at_0105FE:
        ori.b   #8,-11805(%a5)                  | display_slot_mask_latched: bit 3 on
|@ words 0105FE 002D 0008 D1E3
|@ cycles 0105FE 20
at_010604:
        move.l  #0x0001060a,(%a4)               | handler := autoscroll_lead_in_handler
|@ words 010604 28BC 0001 060A
|@ cycles 010604 20

| autoscroll_lead_in_handler: runs until the distance reaches 1856, the start of phase 1.
at_01060A:
        addq.w  #8,10(%a5)                      | autoscroll_distance
|@ words 01060A 506D 000A
|@ cycles 01060A 16
at_01060E:
        addq.w  #8,14(%a5)                      | slot_scroll_x
|@ words 01060E 506D 000E
|@ cycles 01060E 16
at_010612:
        .word   0x6100, 0x00f0                  | bsr.w $010704: follow_parent_x_scrolled
|@ words 010612 6100 00F0
|@ decode 010612 "BSR.W $010704"
|@ cycles 010612 18
at_010616:
        cmpi.w  #0x0740,10(%a5)
|@ words 010616 0C6D 0740 000A
|@ cycles 010616 16
at_01061C:
        blt.w   at_010626                       | not yet: return
|@ words 01061C 6D00 0008
|@ cycles 01061C 10 t
|@ cycles 01061C 12 n
|@ chosen 01061E 2 : the branch goes to an RTS; the nearest one, that of this handler, is taken
at_010620:
        move.l  #0x00010628,(%a4)               | autoscroll_phase_1_setup from the next pass
|@ words 010620 28BC 0001 0628
|@ cycles 010620 20
at_010626:
        rts
|@ words 010626 4E75
|@ cycles 010626 16
|@ path 0105FE to exit = 90 5
|@ path 01060A to exit = 50 3
|@ path 01060E to exit = 34 2
|@ path 010616 t to exit = 42 3
|@ path 010616 n to exit = 64 4
|@ path 0105B0 n n to exit = 136 8
|@ path 0105B0 t t to exit = 122 8
|@ path 0105B0 t n n n n to exit = 228 15
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0105CC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 010600 1 ignored : the unused high byte of the byte immediate word
