| commit_pending_task_handlers: at the end of a pass, install every handler switch requested in
| a block's +12 (bit 31 set) unless bit 30 says to drop it.

        .section .at_00122E,"ax"
at_00122E:
        lea     -0x7f00(%a5),%a4                | task_list_head
|@ words 00122E 49ED 8100
|@ cycles 00122E 8
|@ inside 001230 00122E
|@ decode 001230 "SBCD D0,D0" 6
at_001232:
        moveq   #0,%d0
|@ words 001232 7000
|@ cycles 001232 4
at_001234:                                      | loop head
        move.w  4(%a4),%d0
        cmpi.w  #0xffff,%d0
|@ words 001234 302C 0004 0C40 FFFF
|@ cycles 001234 12
|@ cycles 001238 8
at_00123C:
        beq.w   at_00126C
|@ words 00123C 6700 002E
|@ cycles 00123C 10 t
|@ cycles 00123C 12 n
|@ inside 00123E 00123C
|@ decode 00123E "ORI.B #$F9,$10(A6)" 20
at_001240:
        lea     0x100000.l,%a4
|@ words 001240 49F9 0010 0000
|@ cycles 001240 12
|@ inside 001244 001240
|@ decode 001244 "ORI.B #$C0,D0" 8
        adda.w  %d0,%a4
|@ words 001246 D8C0
|@ cycles 001246 8
at_001248:
        bclr    #7,12(%a4)
        beq.w   at_001234
|@ words 001248 08AC 0007 000C 6700 FFE4
|@ cycles 001248 20
at_001252:
        btst    #6,12(%a4)
        bne.w   at_001234
|@ words 001252 082C 0006 000C 6600 FFDA
|@ cycles 001252 16
at_00125C:
        move.l  12(%a4),%d1
        andi.l  #0x3fffffff,%d1
|@ words 00125C 222C 000C 0281 3FFF FFFF
|@ cycles 00125C 16
|@ cycles 001260 14
at_001266:
        move.l  %d1,(%a4)
        bra.w   at_001234
|@ words 001266 2881 6000 FFCA
|@ cycles 001266 12
|@ cycles 001268 10
at_00126C:
        rts
|@ words 00126C 4E75
|@ cycles 00126C 16

|@ path 00122E to 001234 = 12 2
|@ path 001234 t to exit = 46 4
|@ path 001234 n t to 001234 = 82 7
|@ path 001234 n n t to 001234 = 110 9
|@ path 001234 n n n to 001234 = 164 13
|@ path 00122E n t t to exit = 140
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00124A 1 ignored : the unused high byte of the bit number word
|@ chosen 001254 1 ignored : the unused high byte of the bit number word
