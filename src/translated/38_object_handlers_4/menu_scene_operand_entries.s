| Entries inside operands of the scene-11 figure and settings menu code. Each decodes its
| instructions from the operand words and rejoins the real code, which scene_set_11_figure.s and
| settings_menu.s place; here are the decodes and the table words that the last entry fixes.

|@ words 01BBFC 28BC 0001 BC04 4E75
|@ inside 01BBFE 01BBFC
|@ decode 01BBFE "ORI.B #$04,D1"
|@ decode 01BC02 "RTS"

|@ decode 01BE04 "BLE.W $01BE0C"
|@ words 01BE04 6F00 0006 422D 604F
|@ inside 01BE06 01BE04
|@ decode 01BE06 "ORI.B #$2D,D6"
|@ decode 01BE0A "BRA.S $01BE5B"

|@ words 01BFFE 343C 0000 363C 728A 4EB9 0000 1686
|@ inside 01C000 01BFFE
|@ decode 01C000 "ORI.B #$3C,D0"
|@ decode 01C004 "MOVEQ #-118,D1"

| menu_sound_table ($01C0FC) is ROM data; the words from $01C104 on are the ones that the
| decode of the entry there fixes, with the ORI.B immediates' unused high bytes our own.
        .section .at_01C104,"ax"
at_01C104:
        .word   0x0030, 0x002e, 0x0026          | ORI.B #$2E,38(A0,D0.W)
        .word   0x002d, 0x0028, 0x0027          | ORI.B #$28,39(A5)
        .word   0x0031, 0x0032, 0x0033          | ORI.B #$32,51(A1,D0.W)
        .word   0x002a                          | ORI.B #$BC,1(A2) with the handler store below
|@ decode 01C104 "ORI.B #$2E,38(A0,D0.W)"
|@ decode 01C10A "ORI.B #$28,39(A5)"
|@ decode 01C110 "ORI.B #$32,51(A1,D0.W)"
|@ decode 01C116 "ORI.B #$BC,1(A2)"
|@ decode 01C11C "AND.B D0,117(A2,D4.L)"
|@ words 01C118 28BC 0001 C132 4E75
|@ chosen 01C106 1 ignored : the unused high byte of an ORI.B immediate inside menu_sound_table
|@ chosen 01C10C 1 ignored : the unused high byte of an ORI.B immediate inside menu_sound_table
|@ chosen 01C112 1 ignored : the unused high byte of an ORI.B immediate inside menu_sound_table
