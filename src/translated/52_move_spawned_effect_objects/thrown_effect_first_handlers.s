| The first handlers of the first three thrown effects: each loads its X offset (D0.w), height
| offset (D1.w), X speed (D2), gravity (D3) and vertical speed (D4) and branches to the thrown
| effects' launch, whose record load and call this source places with them.
| Services: init_object_from_record $0121C0.

        .section .at_03FFAC,"ax"
at_03FFAC:                                      | thrown_effect_1
        move.w  #0,%d0
        move.w  #0x50,%d1
        move.l  #0xffff0000,%d2                 | -1.0
        move.l  #0x4000,%d3
        move.l  #0x30000,%d4
        .word   0x6000, (0x40084-0x3ffc8)&0xffff | bra.w thrown_effect_launch
at_03FFCA:                                      | thrown_effect_2
        move.w  #0,%d0
        move.w  #0x10,%d1
        move.l  #0xffff0000,%d2
        move.l  #0x4000,%d3
        moveq   #0,%d4
        .word   0x6000, (0x40084-0x3ffe2)&0xffff
at_03FFE4:                                      | thrown_effect_3
        move.w  #8,%d0
at_03FFE8:
        move.w  #0x40,%d1
        move.l  #0x18000,%d2                    | 1.5
at_03FFF2:
        move.l  #0x4000,%d3
        move.l  #0x28000,%d4                    | 2.5
at_03FFFE:
        .word   0x6000, (0x40084-0x40000)&0xffff
|@ words 03FFAC 303C 0000 323C 0050 243C FFFF 0000 263C 0000 4000 283C 0003 0000 6000 00BC
|@ words 03FFCA 303C 0000 323C 0010 243C FFFF 0000 263C 0000 4000 7800 6000 00A2
|@ words 03FFE4 303C 0008 323C 0040 243C 0001 8000 263C 0000 4000 283C 0002 8000 6000 0084
|@ inside 03FFF0 03FFEC
|@ decode 03FFF0 "OR.B D0,D0"
|@ inside 03FFFC 03FFF8
|@ decode 03FFFC "OR.B D0,D0"

| The launch's record load and call, where the three branches go.
        .section .at_040084,"ax"
at_040084:                                      | thrown_effect_launch
        .word   0x41fa, (0x43222-0x40086)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
|@ words 040084 41FA 319C 4E71 4EB9 0001 21C0
|@ path 03FFAC to exit = 94 9
|@ path 03FFCA to exit = 86 9
|@ path 03FFE4 to exit = 94 9
|@ path 03FFE8 to exit = 86 8
|@ path 03FFF0 to exit = 70 7
|@ path 03FFFC to exit = 46 5
|@ path 03FFFE to exit = 42 4
