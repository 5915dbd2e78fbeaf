| The player tail's start, entered when fill_sprite_palette returns to $002F9C: the top slot of
| the half that the toggle does not name, the running sprite slot for the two players' boxes
| (380 when the toggle is 0, 190 when it is $BE). The boxes themselves follow from $002FA8.

        .section .at_002F9C,"ax"
at_002F9C:
        move.w  -0x2930(%a5),%d7                | sprite_buffer_toggle ($1056D0)
|@ words 002F9C 3E2D D6D0
|@ cycles 002F9C 12
at_002FA0:
        eori.w  #0x00be,%d7                     | the other half
|@ words 002FA0 0A47 00BE
|@ decode 002FA0 "EORI.W #$00BE,D7"
|@ cycles 002FA0 8
at_002FA4:
        addi.w  #0x00be,%d7                     | its top slot
|@ words 002FA4 0647 00BE
|@ cycles 002FA4 8
|@ path 002F9C to exit = 74 8                   | to the first box call
|@ path 002FBA to exit = 38 4                   | the second box call
| The object tail's start ($002DC2, placed with the tail's other code) to its first call.
|@ cycles 002DC6 8
|@ path 002DC2 to exit = 62 6
