| A routine whose register ADD.L is timed at 8 cycles by an override, and nothing at $00C000,
| where a hand-written routine stands in for bytes nobody knows.
        .section .at_00B800,"ax"
        add.l   %d1,%d0
        add.l   %d2,%d0
        rts
|@ cycles 00B800 8
|@ cycles 00B802 6
|@ path 00B800 to exit = 30 3
