| System ROM of the synthetic ROM set: reset vectors and a boot stub that hands the vector
| page to the cartridge and jumps into it.
        .text
        .org    0
        .long   0x0010F300              | initial supervisor stack
        .long   0x00C00400              | reset PC
        .org    0x64
        .long   0x00C00420              | level 1
        .long   0x00C00420              | level 2
        .long   0x00C00420              | level 3
        .org    0x400
boot:
        move.b  %d0,(0x3A0013).l        | vectors from the cartridge
        jmp     (0x000400).l
        .org    0x420
ack_all:
        move.w  #7,(0x3C000C).l
        rte
        .org    0x1000
