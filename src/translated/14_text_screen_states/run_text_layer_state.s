| run_text_layer_state: the text layer's screen state machine, called by run_transfer_queue at
| the start of every drain with A6 = $3C0000. A pending request (screen_state_request) lets it
| dispatch on screen_state: start or step a down ($FF, $F9, $FD) or up ($FE, $FC) transition,
| one draw_transition_fill every third serviced call, or branch into the text-layer clear
| ($FB, $FA), whose return leaves this routine too. State 7 is taken on every call: no
| transition, fill_text_layer_blank. Everything else ends in the arcade notice step.
|
| Work RAM, A5-relative: screen_state_request -$3E28, screen_state -$3E27, game_mode -$3E30,
| transition_phase -$2940 (negative: none runs), transition_wait -$293F (serviced calls until
| the next fill), transition_start_state -$2932 (read by draw_transition_fill).
|
| Several operand words run as instructions when entered: the displacements $C1D8/$C1D9 as
| MULS (A0)+/(A1)+,D0, $D6C0/$D6CE as ADDA.W D0/A6,A3, and others noted where they lie.
| The word at $001D0C, between the early return and the settings test, is never executed and
| stays unplaced.

        .section .at_001C94,"ax"
at_001C94:                                      | run_text_layer_state
        tst.b   -0x3e28(%a5)                    | screen_state_request
|@ words 001C94 4A2D C1D8
|@ cycles 001C94 12
|@ inside 001C96 001C94
|@ decode 001C96 "MULS (A0)+,D0" 42
at_001C98:
        beq.w   at_001CEE                       | no request: only state 7 is acted on
|@ words 001C98 6700 0054
|@ cycles 001C98 10 t
|@ cycles 001C98 12 n
at_001C9C:
        clr.b   -0x3e28(%a5)                    | the request is taken
|@ words 001C9C 422D C1D8
|@ cycles 001C9C 16
at_001CA0:
        tst.b   -0x3e27(%a5)                    | screen_state
|@ words 001CA0 4A2D C1D9
|@ cycles 001CA0 12
at_001CA4:
        beq.w   at_001D02
|@ words 001CA4 6700 005C
|@ cycles 001CA4 10 t
|@ cycles 001CA4 12 n
at_001CA8:
        cmpi.b  #0xff,-0x3e27(%a5)
|@ words 001CA8 0C2D 00FF C1D9
|@ cycles 001CA8 16
at_001CAE:
        beq.w   at_001D34                       | start a down transition
|@ words 001CAE 6700 0084
|@ cycles 001CAE 10 t
|@ cycles 001CAE 12 n
at_001CB2:
        cmpi.b  #0xf9,-0x3e27(%a5)
|@ words 001CB2 0C2D 00F9 C1D9
|@ cycles 001CB2 16
|@ inside 001CB6 001CB2
|@ decode 001CB6 "MULS (A1)+,D0" 42
at_001CB8:
        beq.w   at_001D34                       | the same, drawn with palette 13
|@ words 001CB8 6700 007A
|@ cycles 001CB8 10 t
|@ cycles 001CB8 12 n
at_001CBC:
        cmpi.b  #0xfe,-0x3e27(%a5)
|@ words 001CBC 0C2D 00FE C1D9
|@ cycles 001CBC 16
at_001CC2:
        beq.w   at_001D78                       | start an up transition
|@ words 001CC2 6700 00B4
|@ cycles 001CC2 10 t
|@ cycles 001CC2 12 n
at_001CC6:
        cmpi.b  #0xfd,-0x3e27(%a5)
|@ words 001CC6 0C2D 00FD C1D9
|@ cycles 001CC6 16
at_001CCC:
        beq.w   at_001D52                       | one step down
|@ words 001CCC 6700 0084
|@ cycles 001CCC 10 t
|@ cycles 001CCC 12 n
at_001CD0:
        cmpi.b  #0xfc,-0x3e27(%a5)
|@ words 001CD0 0C2D 00FC C1D9
|@ cycles 001CD0 16
|@ inside 001CD4 001CD0
|@ decode 001CD4 "MULS (A1)+,D0" 42
at_001CD6:
        beq.w   at_001D94                       | one step up
|@ words 001CD6 6700 00BC
|@ cycles 001CD6 10 t
|@ cycles 001CD6 12 n
at_001CDA:
        cmpi.b  #0xfb,-0x3e27(%a5)
|@ words 001CDA 0C2D 00FB C1D9
|@ cycles 001CDA 16
|@ inside 001CDE 001CDA
|@ decode 001CDE "MULS (A1)+,D0" 42
at_001CE0:
        beq.w   0x1e94                          | fill_text_layer_border_tile: $0020 everywhere
|@ words 001CE0 6700 01B2
|@ cycles 001CE0 10 t
|@ cycles 001CE0 12 n
at_001CE4:
        cmpi.b  #0xfa,-0x3e27(%a5)
|@ words 001CE4 0C2D 00FA C1D9
|@ cycles 001CE4 16
at_001CEA:
        beq.w   0x1e6e                          | clear_text_layer: blank picture, border tiles
|@ words 001CEA 6700 0182
|@ cycles 001CEA 10 t
|@ cycles 001CEA 12 n
at_001CEE:
        cmpi.b  #7,-0x3e27(%a5)
|@ words 001CEE 0C2D 0007 C1D9
|@ cycles 001CEE 16
at_001CF4:
        bne.w   at_001D02
|@ words 001CF4 6600 000C
|@ cycles 001CF4 10 t
|@ cycles 001CF4 12 n
at_001CF8:
        move.b  #0xff,-0x2940(%a5)              | transition_phase: none runs
|@ words 001CF8 1B7C 00FF D6C0
|@ cycles 001CF8 16
|@ inside 001CFC 001CF8
|@ decode 001CFC "ADDA.W D0,A3" 8
at_001CFE:
        bsr.w   0x1f40                          | fill_text_layer_blank, which ends with state 0
|@ words 001CFE 6100 0240
|@ cycles 001CFE 18
|@ inside 001D00 001CFE
|@ decode 001D00 "ANDI.W #$4A39,D0" 8

| The notice step: draw_arcade_notice_text unless arcade_mode is 0, the settings byte $10FD8E
| is set or game_mode is 21 or 22.
at_001D02:
        tst.b   0x10fd82.l                      | arcade_mode
|@ words 001D02 4A39 0010 FD82
|@ cycles 001D02 16
|@ inside 001D04 001D02
|@ decode 001D04 "ORI.B #$82,(A0)" 16
at_001D08:
        bne.s   at_001D0E
|@ words 001D08 6604
|@ cycles 001D08 10 t
|@ cycles 001D08 8 n
at_001D0A:
        rts
|@ words 001D0A 4E75
|@ cycles 001D0A 16

        .section .at_001D0E,"ax"
at_001D0E:
        tst.b   0x10fd8e.l                      | settings byte: non-zero, no notice
|@ words 001D0E 4A39 0010 FD8E
|@ cycles 001D0E 16
at_001D14:
        bne.w   at_001D32
|@ words 001D14 6600 001C
|@ cycles 001D14 10 t
|@ cycles 001D14 12 n
|@ chosen 001D16 2 : which return the branch goes to; the one after the notice's call
at_001D18:
        cmpi.w  #21,-0x3e30(%a5)                | game_mode
|@ words 001D18 0C6D 0015 C1D0
|@ cycles 001D18 16
at_001D1E:
        beq.w   at_001D32
|@ words 001D1E 6700 0012
|@ cycles 001D1E 10 t
|@ cycles 001D1E 12 n
|@ chosen 001D20 2 : which return the branch goes to; the one after the notice's call
at_001D22:
        cmpi.w  #22,-0x3e30(%a5)
|@ words 001D22 0C6D 0016 C1D0
|@ cycles 001D22 16
|@ inside 001D24 001D22
|@ decode 001D24 "ORI.B #$D0,(A6)" 16
at_001D28:
        beq.w   at_001D32
|@ words 001D28 6700 0008
|@ cycles 001D28 10 t
|@ cycles 001D28 12 n
|@ chosen 001D2A 2 : which return the branch goes to; the one after the notice's call
at_001D2C:
        jsr     0x22aa.l                        | draw_arcade_notice_text
|@ words 001D2C 4EB9 0000 22AA
|@ cycles 001D2C 20
at_001D32:
        rts
|@ words 001D32 4E75
|@ cycles 001D32 16

| States $FF and $F9: start a down transition from phase 7 unless one runs already.
at_001D34:
        move.b  -0x3e27(%a5),-0x2932(%a5)       | transition_start_state := screen_state
|@ words 001D34 1B6D C1D9 D6CE
|@ cycles 001D34 20
at_001D3A:
        tst.b   -0x2940(%a5)                    | transition_phase
|@ words 001D3A 4A2D D6C0
|@ cycles 001D3A 12
at_001D3E:
        bpl.w   at_001D4C                       | a running transition keeps its phase and wait
|@ words 001D3E 6A00 000C
|@ cycles 001D3E 10 t
|@ cycles 001D3E 12 n
at_001D42:
        move.b  #7,-0x2940(%a5)
|@ words 001D42 1B7C 0007 D6C0
|@ cycles 001D42 16
at_001D48:
        clr.b   -0x293f(%a5)                    | transition_wait: fill on this call
|@ words 001D48 422D D6C1
|@ cycles 001D48 16
at_001D4C:
        move.b  #0xfd,-0x3e27(%a5)
|@ words 001D4C 1B7C 00FD C1D9
|@ cycles 001D4C 16

| State $FD: one serviced call of the down transition.
at_001D52:
        subq.b  #1,-0x293f(%a5)                 | transition_wait
|@ words 001D52 532D D6C1
|@ cycles 001D52 16
at_001D56:
        bge.w   at_001D76
|@ words 001D56 6C00 001E
|@ cycles 001D56 10 t
|@ cycles 001D56 12 n
|@ chosen 001D58 2 : which return the branch goes to; the nearest one after it
at_001D5A:
        move.b  #2,-0x293f(%a5)                 | the next fill comes three serviced calls on
|@ words 001D5A 1B7C 0002 D6C1
|@ cycles 001D5A 16
|@ inside 001D5C 001D5A
|@ decode 001D5C "ORI.B #$C1,D2" 8
at_001D60:
        bsr.w   0x1dc8                          | draw_transition_fill
|@ words 001D60 6100 0066
|@ cycles 001D60 18
at_001D64:
        subq.b  #1,-0x2940(%a5)                 | transition_phase
|@ words 001D64 532D D6C0
|@ cycles 001D64 16
at_001D68:
        bge.w   at_001D76
|@ words 001D68 6C00 000C
|@ cycles 001D68 10 t
|@ cycles 001D68 12 n
|@ chosen 001D6A 2 : which return the branch goes to; the nearest one after it
at_001D6C:
        move.b  #0xff,-0x2940(%a5)              | phase 0 was the last: the transition ends
|@ words 001D6C 1B7C 00FF D6C0
|@ cycles 001D6C 16
at_001D72:
        clr.b   -0x3e27(%a5)
|@ words 001D72 422D C1D9
|@ cycles 001D72 16
at_001D76:
        rts
|@ words 001D76 4E75
|@ cycles 001D76 16

| State $FE: start an up transition from phase 0 unless one runs already.
at_001D78:
        move.b  -0x3e27(%a5),-0x2932(%a5)       | transition_start_state := screen_state
|@ words 001D78 1B6D C1D9 D6CE
|@ cycles 001D78 20
|@ inside 001D7C 001D78
|@ decode 001D7C "ADDA.W A6,A3" 8
at_001D7E:
        tst.b   -0x2940(%a5)
|@ words 001D7E 4A2D D6C0
|@ cycles 001D7E 12
at_001D82:
        bpl.w   at_001D8E
|@ words 001D82 6A00 000A
|@ cycles 001D82 10 t
|@ cycles 001D82 12 n
at_001D86:
        clr.b   -0x2940(%a5)
|@ words 001D86 422D D6C0
|@ cycles 001D86 16
|@ inside 001D88 001D86
|@ decode 001D88 "ADDA.W D0,A3" 8
at_001D8A:
        clr.b   -0x293f(%a5)
|@ words 001D8A 422D D6C1
|@ cycles 001D8A 16
at_001D8E:
        move.b  #0xfc,-0x3e27(%a5)
|@ words 001D8E 1B7C 00FC C1D9
|@ cycles 001D8E 16

| State $FC: one serviced call of the up transition.
at_001D94:
        subq.b  #1,-0x293f(%a5)
|@ words 001D94 532D D6C1
|@ cycles 001D94 16
at_001D98:
        bge.w   at_001DBE
|@ words 001D98 6C00 0024
|@ cycles 001D98 10 t
|@ cycles 001D98 12 n
|@ chosen 001D9A 2 : which return the branch goes to; the nearest one after it
at_001D9C:
        move.b  #2,-0x293f(%a5)
|@ words 001D9C 1B7C 0002 D6C1
|@ cycles 001D9C 16
at_001DA2:
        bsr.w   0x1dc8                          | draw_transition_fill
|@ words 001DA2 6100 0024
|@ cycles 001DA2 18
at_001DA6:
        addq.b  #1,-0x2940(%a5)
|@ words 001DA6 522D D6C0
|@ cycles 001DA6 16
|@ inside 001DA8 001DA6
|@ decode 001DA8 "ADDA.W D0,A3" 8
at_001DAA:
        cmpi.b  #8,-0x2940(%a5)
|@ words 001DAA 0C2D 0008 D6C0
|@ cycles 001DAA 16
at_001DB0:
        blt.w   at_001DBE
|@ words 001DB0 6D00 000C
|@ cycles 001DB0 10 t
|@ cycles 001DB0 12 n
|@ chosen 001DB2 2 : which return the branch goes to; the nearest one after it
at_001DB4:
        move.b  #0xff,-0x2940(%a5)              | phase 7 was the last: the transition ends
|@ words 001DB4 1B7C 00FF D6C0
|@ cycles 001DB4 16
|@ inside 001DB8 001DB4
|@ decode 001DB8 "ADDA.W D0,A3" 8
at_001DBA:
        clr.b   -0x3e27(%a5)
|@ words 001DBA 422D C1D9
|@ cycles 001DBA 16
at_001DBE:
        rts
|@ words 001DBE 4E75
|@ cycles 001DBE 16

| Totals from the entry: without a request, the notice step ends early (arcade_mode 0, the
| settings byte set, game_mode 21) or calls the notice; state 7 calls the blank fill; with a
| request, state 0, the start of a down and of an up transition, and the two clears up to
| their loop head.
|@ path 001C94 t t n to exit = 88 7
|@ path 001C94 t t t t to exit = 116 9
|@ path 001C94 t t t n t to exit = 144 11
|@ path 001C94 t t t n n n to exit = 178 13
|@ path 001C94 t n to exit = 84 6
|@ path 001C94 n t n to exit = 102 8
|@ path 001C94 n n t n n to exit = 244 17
|@ path 001C94 n n n n t n n to exit = 300 21
|@ path 001C94 n n n n n n n t to 001EB6 = 310 24
|@ path 001C94 n n n n n n n n t to 001EB6 = 348 27
| A running transition: the wait not run out, and the phase stepped after a fill.
|@ path 001CCC t t to exit = 52 4
|@ path 001CD6 t t to exit = 52 4
|@ path 001D64 t to exit = 42 3
|@ path 001D64 n to exit = 76 5
|@ path 001DA6 t to exit = 58 4
|@ path 001DA6 n to exit = 92 6
| Entries inside instructions.
|@ path 001CFC to exit = 26 2
|@ path 001D00 t n n n to exit = 138 10
|@ path 001D24 n to exit = 48 3
|@ path 001D5C to exit = 26 2

| The notice step as the data words at $000A10-$000A22 run it: they branch into its first
| instruction at $001D04; the routine entered at $000A12 is also the one the dispatcher enters at
| $001D32 when draw_arcade_notice_text returns.
|@ decode 001D02 "TST.B $10FD82.L" 16
|@ decode 001D08 "BNE.S $001D0E"
|@ decode 001D0A "RTS" 16
|@ path 001D08 n to exit = 24 2
|@ decode 001D0E "TST.B $10FD8E.L" 16
|@ decode 001D18 "CMPI.W #$15,-$3E30(A5)" 16
|@ decode 001D22 "CMPI.W #$16,-$3E30(A5)" 16
|@ decode 001D2C "JSR $22AA.L" 20
|@ decode 001D32 "RTS" 16
|@ path 001D32 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 001CAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001CB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001CBE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001CC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001CD2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001CDC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001CE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001CF0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001CFA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001D44 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001D4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001D6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001D90 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001D9E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001DAC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001DB6 1 ignored : the unused high byte of the byte immediate word
