| Timed stick holds: heads that load hold_frames (+18) and run the hold state at once, either
| picked by a per-type chance against a random nibble (split_hold_by_type_chance) or fixed;
| hold_stick_0 and hold_stick_5 write their direction code into stick (+40) every frame and end
| the sequence on the frame that brings the count to 0.
| Control block (A6): state +0, hold_frames +18, stick +40. Fighter (A4): type +16.
| The chance of direction 0 is the byte at $05C464 + 2 x type.
        .include "far_branches.inc"

        .section .at_05D18C,"ax"
at_05D18C:                                      | random-split heads
        move.w  #1,18(%a6)                      | hold_frames
        bra.s   at_05D1AA
at_05D194:
        move.w  #31,18(%a6)
        bra.s   at_05D1AA
at_05D19C:
        move.w  #61,18(%a6)
        bra.s   at_05D1AA
at_05D1A4:
        move.w  #91,18(%a6)
at_05D1AA:
        jsr     0x72e76.l                       | random_nibble
at_05D1B0:                                      | split_hold_by_type_chance
        lea     (0x5c464-0x5d1b2,%pc),%a0       | the chance table
        move.w  16(%a4),%d1                     | type
        add.w   %d1,%d1
        sub.b   0(%a0,%d1.w),%d0                | random - chance
        bpl.s   at_05D1CA                       | the sign of the byte result
        move.l  #0x5d1fc,(%a6)                  | hold_stick_0
        bra.w   at_05D1FC
at_05D1CA:
        move.l  #0x5d234,(%a6)                  | hold_stick_5
        bra.w   at_05D234
|@ decode 05D1B0 "LEA -$D4E(PC),A0"
|@ path 05D18C to exit = 46 3
|@ path 05D194 to exit = 46 3
|@ path 05D19C to exit = 46 3
|@ path 05D1A4 to exit = 36 2
|@ path 05D192 to exit = 30 2
|@ path 05D1B0 to 05D1B8 = 20 2
|@ path 05D1B8 to 05D1BE = 18 2
|@ path 05D1BE n to 05D1C6 = 28 2
|@ path 05D1BE t to 05D1D0 = 30 2
|@ path 05D1C6 to 05D200 = 26 2
|@ path 05D1D0 to 05D238 = 26 2

at_05D1D4:                                      | direction-0 heads
        move.w  #30,18(%a6)
        move.l  #0x5d1fc,(%a6)
        bra.s   at_05D1FC
at_05D1E2:
        move.w  #60,18(%a6)
        move.l  #0x5d1fc,(%a6)
        bra.s   at_05D1FC
at_05D1F0:
        move.w  #18,18(%a6)
        move.l  #0x5d1fc,(%a6)
at_05D1FC:                                      | hold_stick_0
        subq.w  #1,18(%a6)                      | hold_frames
        beq_far 0x5f61a, 0x5d200                | end_control_sequence
at_05D204:
        move.b  #0,40(%a6)                      | stick
        rts
|@ inside 05D208 05D204
|@ decode 05D208 "ORI.B #$75,$3D7C(A0)"
|@ decode 05D20E "ORI.B #$12,(A6)+"
|@ cycles 05D208 20 | inside the stick write
|@ cycles 05D20E 16 | inside the head
|@ path 05D1FC t to exit = 44 3
|@ path 05D1FC n to exit = 60 4
|@ path 05D1D4 t to exit = 90 6
|@ path 05D1D4 n to exit = 106 7
|@ path 05D1E2 t to exit = 90 6
|@ path 05D1E2 n to exit = 106 7
|@ path 05D1F0 t to exit = 80 5
|@ path 05D1F0 n to exit = 96 6
|@ path 05D1E0 to 05D200 = 26 2

at_05D20C:                                      | direction-5 heads
        move.w  #30,18(%a6)
at_05D212:
        move.l  #0x5d234,(%a6)
        bra.s   at_05D234
at_05D21A:
        move.w  #60,18(%a6)
        move.l  #0x5d234,(%a6)
        bra.s   at_05D234
at_05D228:
        move.w  #18,18(%a6)
        move.l  #0x5d234,(%a6)
at_05D234:                                      | hold_stick_5
        subq.w  #1,18(%a6)
        beq_far 0x5f61a, 0x5d238                | end_control_sequence
        move.b  #5,40(%a6)                      | stick
        rts
|@ path 05D234 t to exit = 44 3
|@ path 05D234 n to exit = 60 4
|@ path 05D20C t to exit = 90 6
|@ path 05D20C n to exit = 106 7
|@ path 05D21A t to exit = 90 6
|@ path 05D21A n to exit = 106 7
|@ path 05D228 t to exit = 80 5
|@ path 05D228 n to exit = 96 6
|@ path 05D218 to 05D238 = 26 2
| Entered inside hold_stick_0's stick write: ORI.B #$75,$3D7C(A0), ORI.B #$12,(A6)+, then the
| head at $05D20C from its state store on, with A6 one higher.
|@ path 05D208 t to exit = 110 7
|@ path 05D208 n to exit = 126 8




|@ words 05D18C 3D7C 0001 0012 6016 3D7C 001F 0012 600E 3D7C 003D 0012 6006
|@ words 05D1A4 3D7C 005B 0012 4EB9 0007 2E76 41FA F2B2 322C 0010 D241
|@ words 05D1BA 9030 1000 6A0A 2CBC 0005 D1FC 6000 0034 2CBC 0005 D234
|@ words 05D1D0 6000 0062 3D7C 001E 0012 2CBC 0005 D1FC 601A 3D7C 003C 0012
|@ words 05D1E8 2CBC 0005 D1FC 600C 3D7C 0012 0012 2CBC 0005 D1FC 536E 0012
|@ words 05D200 6700 2418 1D7C 0000 0028 4E75 3D7C 001E 0012 2CBC 0005 D234
|@ words 05D218 601A 3D7C 003C 0012 2CBC 0005 D234 600C 3D7C 0012 0012
|@ words 05D22E 2CBC 0005 D234 536E 0012 6700 23E0 1D7C 0005 0028 4E75
|@ decode 05D200 "BEQ.W $05F61A" |g
|@ decode 05D238 "BEQ.W $05F61A" |g
|@ cycles 05D18C 16
|@ cycles 05D192 10
|@ cycles 05D194 16
|@ cycles 05D19A 10
|@ cycles 05D19C 16
|@ cycles 05D1A2 10
|@ cycles 05D1A4 16
|@ cycles 05D1AA 20
|@ cycles 05D1B0 8
|@ cycles 05D1B4 12
|@ cycles 05D1B8 4
|@ cycles 05D1BA 14
|@ cycles 05D1BE 10 t
|@ cycles 05D1BE 8 n
|@ cycles 05D1C0 20
|@ cycles 05D1C6 10
|@ cycles 05D1CA 20
|@ cycles 05D1D0 10
|@ cycles 05D1D4 16
|@ cycles 05D1DA 20
|@ cycles 05D1E0 10
|@ cycles 05D1E2 16
|@ cycles 05D1E8 20
|@ cycles 05D1EE 10
|@ cycles 05D1F0 16
|@ cycles 05D1F6 20
|@ cycles 05D1FC 16
|@ cycles 05D200 10 t
|@ cycles 05D200 12 n
|@ cycles 05D204 16
|@ cycles 05D20A 16
|@ cycles 05D20C 16
|@ cycles 05D212 20
|@ cycles 05D218 10
|@ cycles 05D21A 16
|@ cycles 05D220 20
|@ cycles 05D226 10
|@ cycles 05D228 16
|@ cycles 05D22E 20
|@ cycles 05D234 16
|@ cycles 05D238 10 t
|@ cycles 05D238 12 n
|@ cycles 05D23C 16
|@ cycles 05D242 16
|@ chosen 05D206 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D23E 1 ignored : the unused high byte of the byte immediate word
