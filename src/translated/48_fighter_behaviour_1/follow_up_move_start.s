| The start of a follow-up move: the move class, and for class 2 a request window of eight
| countdowns in which a pending action request may start another move, then the follow-up move
| step ($0348DA). The NOP after the advancing body's last RTS comes first.

        .include "far_branches.inc"

        .section .at_034884,"ax"
        nop
at_034886:                                      | follow_up_move_start
        bsr_far 0x36736, 0x34886                | set_move_class_from_table
|@ decode 034886 "BSR.W $036736"
at_03488A:
        nop
        cmpi.b  #2,0xad(%a4)                    | the move class
        bne.w   at_0348D4
        move.b  #8,0xa6(%a4)                    | the request window opens
        move.l  #0x348a2,(%a4)
at_0348A2:                                      | follow_up_move_window
        btst    #5,0x7e(%a4)                    | anim_flags: a request may start now
        bne.w   1f
        btst    #4,0x7e(%a4)
        bcc_far 0x6700, 0x348da, 0x348b2        | the follow-up frame steps
|@ decode 0348B2 "BEQ.W $0348DA"
1:      jsr     0x448a8.l                       | get_action_request
at_0348BC:
        beq.w   at_0348CC
        bsr_far 0x311dc, 0x348c0                | lookup_move_for_request
|@ decode 0348C0 "BSR.W $0311DC"
at_0348C4:
        bne.s   at_0348CC
        jmp     0x448c2.l                       | dispatch_request_by_type
at_0348CC:
        subq.b  #1,0xa6(%a4)
        bcc_far 0x6400, 0x348da, 0x348d0
|@ decode 0348D0 "BCC.W $0348DA"
at_0348D4:
        move.l  #0x348da,(%a4)                  | handler := follow_up_move_step
|@ words 03487C 197C 0001 00B7 4E75 4E71 6100 1EAE 4E71
|@ inside 034880 03487C
|@ decode 034880 "ORI.L #$4E754E71,$0(A7,D6.W)"
|@ decode 034888 "MOVE.B $4E71(A6),(A7)"
|@ chosen 0348C4 16 : BNE.S with BCC.W against BNE.W with BCC.S: the layouts that fit $0348DA
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03488E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034898 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0348A4 1 ignored : the unused high byte of the bit number word
|@ chosen 0348AE 1 ignored : the unused high byte of the bit number word
