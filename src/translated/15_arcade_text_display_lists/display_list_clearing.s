| Emptying the three display lists: each list's head node is linked straight to its tail node
| 32 bytes on, and handing out nodes starts again at offset 64. Old nodes keep their contents,
| unlinked. Three of the stores of zero are the immediate forms, so that the reset ends right
| before the insertion routine.

        .section .at_00248C,"ax"
at_00248C:
        move.w  #0x0020,%d7                     | clear_display_lists
|@ words 00248C 3E3C 0020
|@ cycles 00248C 8
at_002490:
        lea     -10398(%a5),%a0                 | list 0
|@ words 002490 41ED D762
|@ cycles 002490 8
        bsr.w   at_0024BC                       | reset_display_list
|@ words 002494 6100 0026
|@ cycles 002494 18
at_002498:
        move.w  #0x0040,-6302(%a5)              | list 0's next free node
|@ words 002498 3B7C 0040 E762
|@ cycles 002498 16
|@ inside 00249A 002498
|@ decode 00249A "ORI.W #$E762,D0" 8
        lea     -6300(%a5),%a0                  | list 1
|@ words 00249E 41ED E764
|@ cycles 00249E 8
        bsr.w   at_0024BC
|@ words 0024A2 6100 0018
|@ cycles 0024A2 18
at_0024A6:
        move.w  #0x0040,-4252(%a5)
|@ words 0024A6 3B7C 0040 EF64
|@ cycles 0024A6 16
        lea     -4250(%a5),%a0                  | list 2
|@ words 0024AC 41ED EF66
|@ cycles 0024AC 8
        bsr.w   at_0024BC
|@ words 0024B0 6100 000A
|@ cycles 0024B0 18
at_0024B4:
        move.w  #0x0040,-3226(%a5)
|@ words 0024B4 3B7C 0040 F366
|@ cycles 0024B4 16
        rts
|@ words 0024BA 4E75
|@ cycles 0024BA 16
at_0024BC:
        move.w  #0x0020,%d7                     | reset_display_list: the tail 32 bytes on
|@ words 0024BC 3E3C 0020
|@ cycles 0024BC 8
        move.w  %d7,4(%a0)                      | head: forward to the tail
|@ words 0024C0 3147 0004
|@ cycles 0024C0 12
at_0024C4:
        move.w  #0xffff,6(%a0)                  | no backward link
|@ words 0024C4 317C FFFF 0006
|@ cycles 0024C4 16
|@ inside 0024C8 0024C4
|@ decode 0024C8 "ORI.B #$BC,D6" 8
        move.w  #0x0000,(%a0)                   | the lowest keys
|@ words 0024CA 30BC 0000
|@ cycles 0024CA 12
|@ inside 0024CC 0024CA
|@ decode 0024CC "ORI.B #$7C,D0" 8
        move.w  #0x0000,2(%a0)
|@ words 0024CE 317C 0000 0002
|@ cycles 0024CE 16
|@ inside 0024D0 0024CE
|@ decode 0024D0 "ORI.B #$2,D0" 8
at_0024D4:
        adda.w  %d7,%a0                         | the tail
|@ words 0024D4 D0C7
|@ cycles 0024D4 8
        move.w  #0xffff,4(%a0)                  | no forward link
|@ words 0024D6 317C FFFF 0004
|@ cycles 0024D6 16
        move.w  #0x0000,6(%a0)                  | back to the head
|@ words 0024DC 317C 0000 0006
|@ cycles 0024DC 16
|@ inside 0024DE 0024DC
|@ decode 0024DE "ORI.B #$6,D0" 8
        move.w  #0x7fff,(%a0)                   | the highest keys
|@ words 0024E2 30BC 7FFF
|@ cycles 0024E2 12
        move.w  #0xffff,2(%a0)
|@ words 0024E6 317C FFFF 0002
|@ cycles 0024E6 16
        rts
|@ words 0024EC 4E75
|@ cycles 0024EC 16

| Each entry to its exit (a call or the return).
|@ path 00248C to exit = 34 3
|@ path 002490 to exit = 26 2
|@ path 002498 to exit = 42 3
|@ path 0024A6 to exit = 42 3
|@ path 00249A to exit = 34 3
|@ path 0024B4 to exit = 32 2
|@ path 0024BC to exit = 148 11
|@ path 0024C4 to exit = 128 9
|@ path 0024C8 to exit = 108 9
|@ path 0024D0 to exit = 92 7
|@ path 0024D4 to exit = 84 6
|@ path 0024DE to exit = 52 4
