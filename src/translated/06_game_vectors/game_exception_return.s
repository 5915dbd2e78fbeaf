| The lone return from exception after the cartridge header fields: an exception or interrupt
| vectored here returns at once to the interrupted code with its status word.

        .section .at_000186,"ax"
at_000186:                                      | game_exception_return
        rte
|@ words 000186 4E73
|@ decode 000186 "RTE" 20
|@ cycles 000186 20
|@ path 000186 to exit = 20 1
