| random_drift_step: counts +164 down; when it is no longer above zero (signed) the object turns
| (bit 7 of +88 flipped), draws an index 0-7 from random_byte, takes the speed of that index from
| the table behind the RTS by its facing and holds it for 8 + index calls.
| Task block: +52 (through set_velocity_x_by_facing), +88, +164.
| Services: random_byte $072E80, set_velocity_x_by_facing $00EFA6.

        .section .at_04D5AE,"ax"
at_04D5AE:                                      | random_drift_step
        subq.w  #1,164(%a4)
        .word   0x6f04                          | ble.s past the two bytes behind the RTS
        rts
        .section .at_04D5B8,"ax"
at_04D5B8:                                      | run out: turn and a new speed
        eori.b  #0x80,88(%a4)
        jsr     0x72e80.l                       | random_byte
at_04D5C4:
        andi.w  #7,%d0
        move.w  %d0,%d7
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  (0x4d5e2-0x4d5d0,%pc,%d0.w),%d0 | the speed table
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04D5D8:
        addi.w  #8,%d7
        move.w  %d7,164(%a4)                    | held for 8 to 15 calls
        rts
|@ cycles 04D5AE 16
|@ decode 04D5B2 "BLE.S $04D5B8"
|@ cycles 04D5B2 10 t
|@ path 04D5B2 n to exit = 24 2
| The EORI lies right in front of the JSR that returns to $04D5C4, which leaves the two bytes
| behind the RTS unplaced and fixes the BLE.S displacement.
|@ cycles 04D5B8 20
|@ path 04D5BE to exit = 20 1
|@ decode 04D5CE "MOVE.L $12(PC,D0.W),D0"
|@ path 04D5C4 to 04D5D2 = 38 5
|@ path 04D5D2 to exit = 20 1
|@ path 04D5D8 to 04D5E0 = 20 2
|@ path 04D5E0 to exit = 16 1

|@ chosen 04D5BA 1 ignored : the unused high byte of the byte immediate word
