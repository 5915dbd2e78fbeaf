| Countdown button presses. The two start states release the stick and buttons, hold
| command_b $22 (+214) for 6 frames (+215), set busy_flag (+23) and load the countdown (+34)
| with 2; the count goes down only on calls that find bit 15 of the attack long (+190) set, and
| at 0 the buttons are pressed (1 or 3) and the attack awaited before await_attack ($05D966).
| arm_attack_extra_command holds command_b $20, sets flag_170 (+170) and the long $00000080
| at +202, and goes straight to await_attack.
        .include "request_chain_sections.inc"

        .section .at_05E96A,"ax"
        section_origin 05E96A
at_05E96A:                                      | start_countdown_press_1
        clr.b   40(%a6)                         | stick
        clr.b   41(%a6)                         | buttons
        move.b  #0x22,214(%a4)                  | command_b
        move.b  #6,215(%a4)                     | command_b_frames
        move.b  #0xff,23(%a6)                   | busy_flag
        move.w  #2,34(%a6)                      | countdown
        move.l  #0x5e992,(%a6)                  | countdown_then_press_1
        rts
|@ path 05E96A to exit = 132 8
at_05E992:                                      | countdown_then_press_1
        btst    #7,192(%a4)                     | bit 15
        near    0x6600, 0x5e99e
        rts
|@ chosen 05E999 1 : the count after the word that follows the RTS, against the words after the next RTS

|@ words 05E96A 422E 0028 422E 0029 197C 0022 00D6 197C 0006 00D7
|@ words 05E97E 1D7C 00FF 0017 3D7C 0002 0022 2CBC 0005 E992 4E75
|@ words 05E992 082C 0007 00C0 6604 4E75
|@ decode 05E998 "BNE.S $05E99E"
|@ chosen 05E974 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E97A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E980 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E994 1 ignored : the unused high byte of the bit number word
|@ cycles 05E96A 16
|@ cycles 05E96E 16
|@ cycles 05E972 16
|@ cycles 05E978 16
|@ cycles 05E97E 16
|@ cycles 05E984 16
|@ cycles 05E98A 20
|@ cycles 05E990 16
|@ cycles 05E992 16
|@ cycles 05E998 10 t
|@ cycles 05E998 8 n
|@ cycles 05E99A 16
        .section .at_05E99E,"ax"
        section_origin 05E99E
        subq.w  #1,34(%a6)
        near    0x6700, 0x5e9a8
        rts
|@ chosen 05E99E 8 : placed after the skipped word, with a word after its own RTS

|@ words 05E99E 536E 0022 6704 4E75
|@ decode 05E9A2 "BEQ.S $05E9A8"
|@ cycles 05E99E 16
|@ cycles 05E9A2 10 t
|@ cycles 05E9A2 8 n
|@ cycles 05E9A4 16
        .section .at_05E9A8,"ax"
        section_origin 05E9A8
        move.b  #1,41(%a6)                      | buttons
        move.l  #0x5e9b4,(%a6)                  | await_attack_then_window, run at once
at_05E9B4:                                      | await_attack_then_window
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        near    0x6600, 0x5e9cc
        rts
|@ chosen 05E9C7 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05E9A8 1D7C 0001 0029 2CBC 0005 E9B4 7000 102C 00B4 802C 00E1
|@ words 05E9BE 80AC 00C2 80AC 00C6 6604 4E75
|@ decode 05E9C6 "BNE.S $05E9CC"
|@ chosen 05E9AA 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E9A8 16
|@ cycles 05E9AE 20
|@ cycles 05E9B4 4
|@ cycles 05E9B6 12
|@ cycles 05E9BA 12
|@ cycles 05E9BE 18
|@ cycles 05E9C2 18
|@ cycles 05E9C6 10 t
|@ cycles 05E9C6 8 n
|@ cycles 05E9C8 16
        .section .at_05E9CC,"ax"
        section_origin 05E9CC
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ chosen 05E9CC 8 : placed after the skipped word
|@ path 05E992 n to exit = 40 3
|@ path 05E992 t n to exit = 66 5
|@ path 05E992 t t to 05E9B4 = 88 6
|@ path 05E992 t t n to exit = 176 13
|@ path 05E992 t t t to exit = 198 14
|@ path 05E9B4 n to exit = 88 7
|@ path 05E9B4 t to exit = 110 8

at_05E9D4:                                      | start_countdown_press_3
        clr.b   40(%a6)
        clr.b   41(%a6)
        move.b  #0x22,214(%a4)
        move.b  #6,215(%a4)
        move.b  #0xff,23(%a6)
        move.w  #2,34(%a6)
        move.l  #0x5e9fc,(%a6)                  | countdown_then_press_3
        rts
|@ path 05E9D4 to exit = 132 8
at_05E9FC:                                      | countdown_then_press_3
        btst    #7,192(%a4)
        near    0x6600, 0x5ea08
        rts
|@ chosen 05EA03 1 : the count after the word that follows the RTS, against the words after the next RTS

|@ words 05E9CC 2CBC 0005 D966 4E75 422E 0028 422E 0029 197C 0022 00D6
|@ words 05E9E2 197C 0006 00D7 1D7C 00FF 0017 3D7C 0002 0022 2CBC 0005 E9FC
|@ words 05E9FA 4E75 082C 0007 00C0 6604 4E75
|@ decode 05EA02 "BNE.S $05EA08"
|@ chosen 05E9DE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E9E4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E9EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E9FE 1 ignored : the unused high byte of the bit number word
|@ cycles 05E9CC 20
|@ cycles 05E9D2 16
|@ cycles 05E9D4 16
|@ cycles 05E9D8 16
|@ cycles 05E9DC 16
|@ cycles 05E9E2 16
|@ cycles 05E9E8 16
|@ cycles 05E9EE 16
|@ cycles 05E9F4 20
|@ cycles 05E9FA 16
|@ cycles 05E9FC 16
|@ cycles 05EA02 10 t
|@ cycles 05EA02 8 n
|@ cycles 05EA04 16
        .section .at_05EA08,"ax"
        section_origin 05EA08
        subq.w  #1,34(%a6)
        near    0x6700, 0x5ea12
        rts
|@ chosen 05EA08 8 : placed after the skipped word, with a word after its own RTS

|@ words 05EA08 536E 0022 6704 4E75
|@ decode 05EA0C "BEQ.S $05EA12"
|@ cycles 05EA08 16
|@ cycles 05EA0C 10 t
|@ cycles 05EA0C 8 n
|@ cycles 05EA0E 16
        .section .at_05EA12,"ax"
        section_origin 05EA12
        move.b  #3,41(%a6)
        move.l  #0x5ea1e,(%a6)
at_05EA1E:                                      | the attack wait after button 3
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        near    0x6600, 0x5ea36
        rts
|@ chosen 05EA31 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05EA12 1D7C 0003 0029 2CBC 0005 EA1E 7000 102C 00B4 802C 00E1
|@ words 05EA28 80AC 00C2 80AC 00C6 6604 4E75
|@ decode 05EA30 "BNE.S $05EA36"
|@ chosen 05EA14 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05EA12 16
|@ cycles 05EA18 20
|@ cycles 05EA1E 4
|@ cycles 05EA20 12
|@ cycles 05EA24 12
|@ cycles 05EA28 18
|@ cycles 05EA2C 18
|@ cycles 05EA30 10 t
|@ cycles 05EA30 8 n
|@ cycles 05EA32 16
        .section .at_05EA36,"ax"
        section_origin 05EA36
        move.l  #0x5d966,(%a6)
        rts
|@ chosen 05EA36 8 : placed after the skipped word
|@ path 05E9FC n to exit = 40 3
|@ path 05E9FC t n to exit = 66 5
|@ path 05E9FC t t to 05EA1E = 88 6
|@ path 05E9FC t t n to exit = 176 13
|@ path 05E9FC t t t to exit = 198 14
|@ path 05EA1E n to exit = 88 7
|@ path 05EA1E t to exit = 110 8

at_05EA3E:                                      | arm_attack_extra_command
        clr.b   40(%a6)
        move.b  #0x20,214(%a4)                  | command_b
        move.b  #6,215(%a4)
        move.b  #1,170(%a4)                     | flag_170
        move.l  #0x00000080,202(%a4)            | attack_flags 0, attack_extra $0080
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ path 05EA3E to exit = 124 7


|@ words 05EA36 2CBC 0005 D966 4E75 422E 0028 197C 0020 00D6 197C 0006 00D7
|@ words 05EA4E 197C 0001 00AA 297C 0000 0080 00CA 2CBC 0005 D966 4E75
|@ chosen 05EA44 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EA4A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EA50 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05EA36 20
|@ cycles 05EA3C 16
|@ cycles 05EA3E 16
|@ cycles 05EA42 16
|@ cycles 05EA48 16
|@ cycles 05EA4E 16
|@ cycles 05EA54 24
|@ cycles 05EA5C 20
|@ cycles 05EA62 16
