| The auto-scroll display slot, second half: three looping phases and the final run. In a phase
| the scroll word is held inside a window of 320 (put back to scroll_loop_start, +132, whenever it
| reaches scroll_loop_end, +134) until a wrap finds the distance at phase_end_distance (+130);
| set_task_handler ($0012E8) has left the next phase's set-up in the pending handler (+12), which
| then becomes the handler. The final run ends the sequence at distance 9872 and hands the
| handshake back to the stage object with autoscroll_state = -1. All compares are signed words.

        .section .at_010628,"ax"
| autoscroll_phase_1_setup
at_010628:
        move.w  #0x0d80,130(%a4)                | phase_end_distance
|@ words 010628 397C 0D80 0082
|@ cycles 010628 16
at_01062E:
        move.w  #0x0740,132(%a4)                | scroll_loop_start
|@ words 01062E 397C 0740 0084
|@ cycles 01062E 16
at_010634:
        move.w  #0x0880,134(%a4)                | scroll_loop_end
|@ words 010634 397C 0880 0086
|@ cycles 010634 16
at_01063A:
        move.l  #0x000106d2,%d0                 | autoscroll_phase_handler now
|@ words 01063A 203C 0001 06D2
|@ cycles 01063A 12
at_010640:
        move.l  #0x00010650,%d1                 | autoscroll_phase_2_setup at the phase's end
|@ words 010640 223C 0001 0650
|@ cycles 010640 12
at_010646:
        jsr     0x12e8.l                        | set_task_handler
|@ words 010646 4EB9 0000 12E8
|@ cycles 010646 20
at_01064C:
        bra.w   at_0106D2                       | the first phase step in this pass
|@ words 01064C 6000 0084
|@ cycles 01064C 10
|@ path 010628 to exit = 92 6
|@ path 01062E to exit = 76 5
|@ path 010640 to exit = 32 2
|@ path 01064C to exit = 60 4

| autoscroll_phase_2_setup
at_010650:
        move.w  #0x1780,130(%a4)
|@ words 010650 397C 1780 0082
|@ cycles 010650 16
at_010656:
        move.w  #0x0c40,132(%a4)
|@ words 010656 397C 0C40 0084
|@ cycles 010656 16
at_01065C:
        move.w  #0x0d80,134(%a4)
|@ words 01065C 397C 0D80 0086
|@ cycles 01065C 16
at_010662:
        move.l  #0x000106d2,%d0
|@ words 010662 203C 0001 06D2
|@ cycles 010662 12
at_010668:
        move.l  #0x00010678,%d1                 | autoscroll_phase_3_setup next
|@ words 010668 223C 0001 0678
|@ cycles 010668 12
|@ inside 01066A 010668
|@ decode 01066A "ORI.B #$78,D1"
at_01066E:
        jsr     0x12e8.l
|@ words 01066E 4EB9 0000 12E8
|@ cycles 01066E 20
at_010674:
        bra.w   at_0106D2
|@ words 010674 6000 005C
|@ cycles 010674 10
|@ path 010650 to exit = 92 6
|@ path 010674 to exit = 60 4

| autoscroll_phase_3_setup
at_010678:
        move.w  #0x22c0,130(%a4)
|@ words 010678 397C 22C0 0082
|@ cycles 010678 16
at_01067E:
        move.w  #0x1140,132(%a4)
|@ words 01067E 397C 1140 0084
|@ cycles 01067E 16
| Its immediate word decodes as move.b D0,132(A0) and meets the next store.
|@ inside 010680 01067E
|@ decode 010680 "MOVE.B D0,$84(A0)"
|@ cycles 010680 12
at_010684:
        move.w  #0x1280,134(%a4)
|@ words 010684 397C 1280 0086
|@ cycles 010684 16
at_01068A:
        move.l  #0x000106d2,%d0
|@ words 01068A 203C 0001 06D2
|@ cycles 01068A 12
at_010690:
        move.l  #0x000106a0,%d1                 | autoscroll_final_setup next
|@ words 010690 223C 0001 06A0
|@ cycles 010690 12
at_010696:
        jsr     0x12e8.l
|@ words 010696 4EB9 0000 12E8
|@ cycles 010696 20
at_01069C:
        bra.w   at_0106D2
|@ words 01069C 6000 0034
|@ cycles 01069C 10
|@ path 010678 to exit = 92 6
|@ path 010680 to exit = 72 5
|@ path 01069C to exit = 60 4

| autoscroll_final_setup
at_0106A0:
        move.l  #0x000106a6,(%a4)               | handler := autoscroll_final_handler, run now
|@ words 0106A0 28BC 0001 06A6
|@ cycles 0106A0 20

| autoscroll_final_handler: the scroll runs freely until the distance reaches 9872.
at_0106A6:
        addq.w  #8,10(%a5)                      | autoscroll_distance
|@ words 0106A6 506D 000A
|@ cycles 0106A6 16
at_0106AA:
        addq.w  #8,14(%a5)                      | slot_scroll_x
|@ words 0106AA 506D 000E
|@ cycles 0106AA 16
at_0106AE:
        .word   0x6100, 0x0054                  | bsr.w $010704: follow_parent_x_scrolled
|@ words 0106AE 6100 0054
|@ decode 0106AE "BSR.W $010704"
|@ cycles 0106AE 18
at_0106B2:
        cmpi.w  #0x2690,10(%a5)
|@ words 0106B2 0C6D 2690 000A
|@ cycles 0106B2 16
at_0106B8:
        .word   0x6c04                          | bge.s $0106BE: over the RTS and the word after it
|@ words 0106B8 6C04
|@ decode 0106B8 "BGE.S $0106BE"
|@ cycles 0106B8 10 t
|@ cycles 0106B8 8 n
at_0106BA:
        rts
|@ words 0106BA 4E75
|@ cycles 0106BA 16
|@ path 0106A0 to exit = 70 4
|@ path 0106A6 to exit = 50 3
|@ path 0106AA to exit = 34 2
|@ path 0106B2 n to exit = 40 3
|@ path 0106B2 t to exit = 98 6

| The word at $0106BC is never executed and is left unplaced.

        .section .at_0106BE,"ax"
at_0106BE:
        move.w  #-1,8(%a5)                      | autoscroll_state: the stage object may go on
|@ words 0106BE 3B7C FFFF 0008
|@ cycles 0106BE 16
at_0106C4:
        andi.b  #0xf7,-11805(%a5)               | display_slot_mask_latched: bit 3 off
|@ words 0106C4 022D 00F7 D1E3
|@ cycles 0106C4 20
at_0106CA:
        move.l  #0x000105b0,(%a4)               | handler := autoscroll_entry_handler
|@ words 0106CA 28BC 0001 05B0
|@ cycles 0106CA 20
at_0106D0:
        rts
|@ words 0106D0 4E75
|@ cycles 0106D0 16

| autoscroll_phase_handler
at_0106D2:
        addq.w  #8,10(%a5)                      | autoscroll_distance
|@ words 0106D2 506D 000A
|@ cycles 0106D2 16
at_0106D6:
        addq.w  #8,14(%a5)                      | slot_scroll_x
|@ words 0106D6 506D 000E
|@ cycles 0106D6 16
at_0106DA:
        .word   0x6100, 0x0028                  | bsr.w $010704: follow_parent_x_scrolled, with this pass's scroll
|@ words 0106DA 6100 0028
|@ decode 0106DA "BSR.W $010704"
|@ cycles 0106DA 18
at_0106DE:
        move.w  14(%a5),%d0                     | the scroll word
|@ words 0106DE 302D 000E
|@ cycles 0106DE 12
at_0106E2:
        cmp.w   134(%a4),%d0                    | scroll_loop_end
|@ words 0106E2 B06C 0086
|@ cycles 0106E2 12
at_0106E6:
        blt.w   at_0106FC                       | inside the window: return
|@ words 0106E6 6D00 0014
|@ cycles 0106E6 10 t
|@ cycles 0106E6 12 n
|@ chosen 0106E8 2 : the branch goes to one of the handler's two RTS; the nearer one is taken
at_0106EA:
        move.w  10(%a5),%d0                     | the distance word
|@ words 0106EA 302D 000A
|@ cycles 0106EA 12
at_0106EE:
        cmp.w   130(%a4),%d0                    | phase_end_distance
|@ words 0106EE B06C 0082
|@ cycles 0106EE 12
at_0106F2:
        bge.w   at_0106FE
|@ words 0106F2 6C00 000A
|@ cycles 0106F2 10 t
|@ cycles 0106F2 12 n
at_0106F6:
        move.w  132(%a4),14(%a5)                | wrap: back to scroll_loop_start
|@ words 0106F6 3B6C 0084 000E
|@ cycles 0106F6 20
at_0106FC:
        rts
|@ words 0106FC 4E75
|@ cycles 0106FC 16
at_0106FE:
        move.l  12(%a4),(%a4)                   | the phase is over: the next set-up from the next pass
|@ words 0106FE 28AC 000C
|@ cycles 0106FE 24
at_010702:
        rts
|@ words 010702 4E75
|@ cycles 010702 16
|@ path 0106D2 to exit = 50 3
|@ path 0106DE t to exit = 50 4
|@ path 0106DE n n to exit = 108 8
|@ path 0106DE n t to exit = 110 8


| The same code as stated where autoscroll_entry_handler enters it:
|@ path 01065C to exit = 60 4
|@ path 010662 to exit = 44 3
|@ cycles 01066A 8
|@ path 01066A to exit = 28 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0106C6 1 ignored : the unused high byte of the byte immediate word
