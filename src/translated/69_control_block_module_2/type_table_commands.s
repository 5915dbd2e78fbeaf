| Commands from per-type tables: the selectors load one of eight tables of
| pairs ($05E0EC ... $05E1B0, 28 bytes apart, ROM data) and set_command_from_type_table writes
| the pair at table + 2 x type (a signed word) and installs await_attack; the copy at $05DFF4
| uses the table at $05E15C and installs the state $05E012 instead.
        .section .at_05DF84,"ax"

at_05DF84:                                      | selectors
        lea     (0x5e0ec-0x5df86,%pc),%a0
        bra.s   at_05DFB2
|@ decode 05DF84 "LEA $166(PC),A0"
|@ path 05DF84 to exit = 114 8
|@ path 05DF84 to 05DFB6 = 30 3
at_05DF8A:
        lea     (0x5e108-0x5df8c,%pc),%a0
        bra.s   at_05DFB2
|@ decode 05DF8A "LEA $17C(PC),A0"
|@ path 05DF8A to exit = 114 8
|@ path 05DF8A to 05DFB6 = 30 3
at_05DF90:
        lea     (0x5e124-0x5df92,%pc),%a0
        bra.s   at_05DFB2
|@ decode 05DF90 "LEA $192(PC),A0"
|@ path 05DF90 to exit = 114 8
|@ path 05DF90 to 05DFB6 = 30 3
at_05DF96:
        lea     (0x5e140-0x5df98,%pc),%a0
        bra.s   at_05DFB2
|@ decode 05DF96 "LEA $1A8(PC),A0"
|@ path 05DF96 to exit = 114 8
|@ path 05DF96 to 05DFB6 = 30 3
at_05DF9C:
        lea     (0x5e15c-0x5df9e,%pc),%a0
        bra.s   at_05DFB2
|@ decode 05DF9C "LEA $1BE(PC),A0"
|@ path 05DF9C to exit = 114 8
|@ path 05DF9C to 05DFB6 = 30 3
at_05DFA2:
        lea     (0x5e178-0x5dfa4,%pc),%a0
        bra.s   at_05DFB2
|@ decode 05DFA2 "LEA $1D4(PC),A0"
|@ path 05DFA2 to exit = 114 8
|@ path 05DFA2 to 05DFB6 = 30 3
at_05DFA8:
        lea     (0x5e194-0x5dfaa,%pc),%a0
        bra.s   at_05DFB2
|@ decode 05DFA8 "LEA $1EA(PC),A0"
|@ path 05DFA8 to exit = 114 8
|@ path 05DFA8 to 05DFB6 = 30 3
at_05DFAE:
        lea     (0x5e1b0-0x5dfb0,%pc),%a0
|@ decode 05DFAE "LEA $200(PC),A0"
|@ path 05DFAE to exit = 104 7
|@ path 05DFAE to 05DFB6 = 20 2
at_05DFB2:                                      | set_command_from_type_table
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        move.b  0(%a0,%d0.w),40(%a6)            | stick
        move.b  1(%a0,%d0.w),41(%a6)            | buttons
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ path 05DFB2 to exit = 96 6
|@ path 05DFB6 to 05DFBE = 26 2

|@ words 05DF84 41FA 0166 6028 41FA 017C 6022 41FA 0192 601C 41FA 01A8 6016
|@ words 05DF9C 41FA 01BE 6010 41FA 01D4 600A 41FA 01EA 6004 41FA 0200
|@ words 05DFB2 302C 0010 D040 1D70 0000 0028 1D70 0001 0029 2CBC 0005 D966
|@ words 05DFCA 4E75
|@ cycles 05DF84 8
|@ cycles 05DF88 10
|@ cycles 05DF8A 8
|@ cycles 05DF8E 10
|@ cycles 05DF90 8
|@ cycles 05DF94 10
|@ cycles 05DF96 8
|@ cycles 05DF9A 10
|@ cycles 05DF9C 8
|@ cycles 05DFA0 10
|@ cycles 05DFA2 8
|@ cycles 05DFA6 10
|@ cycles 05DFA8 8
|@ cycles 05DFAC 10
|@ cycles 05DFAE 8
|@ cycles 05DFB2 12
|@ cycles 05DFB6 4
|@ cycles 05DFB8 22
|@ cycles 05DFBE 22
|@ cycles 05DFC4 20
|@ cycles 05DFCA 16
        .section .at_05DFF4,"ax"
at_05DFF4:
        lea     (0x5e15c-0x5dff6,%pc),%a0
        move.w  16(%a4),%d0
        add.w   %d0,%d0
at_05DFFE:
        move.b  0(%a0,%d0.w),40(%a6)
        move.b  1(%a0,%d0.w),41(%a6)
        move.l  #0x5e012,(%a6)
        rts
|@ decode 05DFF4 "LEA $166(PC),A0"
|@ path 05DFF4 to exit = 104 7
|@ path 05DFF4 to 05DFFC = 20 2
|@ path 05DFFC to 05E004 = 26 2
|@ path 05DFFE to exit = 80 4


|@ words 05DFF4 41FA 0166 302C 0010 D040 1D70 0000 0028 1D70 0001 0029
|@ words 05E00A 2CBC 0005 E012 4E75
|@ cycles 05DFF4 8
|@ cycles 05DFF8 12
|@ cycles 05DFFC 4
|@ cycles 05DFFE 22
|@ cycles 05E004 22
|@ cycles 05E00A 20
|@ cycles 05E010 16
