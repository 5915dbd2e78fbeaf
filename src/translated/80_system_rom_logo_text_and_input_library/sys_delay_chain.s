| The busy-wait chain: nested calls that end in sys_delay_d (six NOPs), so each entry spends a
| fixed time without touching memory. Cycles from the entry to the return, the caller's call not
| counted: $C18500 40, $C184FC 98, $C184F8 156, $C184F4 214, $C184F0 388, $C184EC 562.

        .section .at_C184EC,"ax"

at_C184EC:                                      | sys_delay_a
        bsr.w   at_C184F8
at_C184F0:                                      | sys_short_delay
        bsr.w   at_C184F8
at_C184F4:                                      | sys_delay_b
        bsr.w   at_C18500
at_C184F8:                                      | sys_delay_c
        bsr.w   at_C18500
at_C184FC:                                      | sys_delay_a, second entry: returns onto sys_delay_d
        bsr.w   at_C18500
at_C18500:                                      | sys_delay_d
        nop
        nop
        nop
        nop
        nop
        nop
at_C1850C:
        rts
|@ decode C184EC "BSR.W $C184F8"
|@ decode C184F0 "BSR.W $C184F8"
|@ decode C184F4 "BSR.W $C18500"
|@ decode C184F8 "BSR.W $C18500"
|@ decode C184FC "BSR.W $C18500"
|@ cycles C184EC 18
|@ cycles C184F0 18
|@ cycles C184F4 18
|@ cycles C184F8 18
|@ cycles C184FC 18
|@ cycles C18500 4
|@ cycles C1850C 16
|@ path C18500 to exit = 40 7
|@ path C184EC to exit = 18 1
|@ path C184FC to exit = 18 1
