| Burst spawner: while the scroll block counter runs it waits for a one-in-four random draw
| and a byte sum of $34, then shows itself at one of eight fixed positions, jumps and starts its
| child; after the jump it rests hidden for 120 counted passes and lies in wait again.
| Each short branch over an RTS skips the two words after it: the word behind the RTS is never
| run and is left unplaced.

        .section .at_013C2A,"ax"
at_013C2A:                                      | burst_spawner_handler
        tst.w   -0x75bc(%a5)                    | scroll_block_counter
        .word   0x6604                          | bne.s $013C34
        rts
|@ decode 013C2E "BNE.S $013C34"
|@ chosen 013C2E 2 : the short branch over the RTS and the unused word after it, as the draw test at $013C3E does

        .section .at_013C34,"ax"
at_013C34:
        jsr     0x72e80.l                       | random_byte
at_013C3A:
        andi.w  #3,%d0                          | one chance in four
        .word   0x6704                          | beq.s $013C44
        rts
|@ words 013C3A 0240 0003 6704 4E75
|@ inside 013C3C 013C3A
|@ decode 013C3C "ORI.B #$04,D3"
|@ decode 013C3E "BEQ.S $013C44"

        .section .at_013C44,"ax"
at_013C44:
        move.b  -0x296e(%a5),%d0
        add.b   -0x296a(%a5),%d0                | the carry out of the byte is dropped
        cmpi.b  #0x34,%d0
        beq.w   at_013C56
        rts
at_013C56:                                      | the launch
        lea     0x142b8-0x13c58(%pc),%a0        | burst_spawner_record
        jsr     0x121c0-0x13c5c(%pc)            | init_object_from_record
at_013C5E:
        move.w  #0xb,%d0                        | launch action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013C6E:
        jsr     0x72e80.l                       | random_byte
at_013C74:
        andi.w  #0xe,%d0                        | one of eight positions
        move.w  (0x13c1a-0x13c7a,%pc,%d0.w),32(%a4) | pos_x integer word, not scroll-relative
        move.l  #0xc0000,68(%a4)                | vspeed 12.0
at_013C86:                                      | burst_launch_entry
        move.l  #0x4000,72(%a4)                 | gravity 0.25
        lea     0x13d4e-0x13c90(%pc),%a6        | burst child's first handler
        move.w  #0x6105,%d7                     | priority
        move.l  %a4,%d6                         | parent: this object
        nop
        jsr     0x126e.l                        | create_task
at_013CA0:
        clr.w   128(%a4)                        | the child's release signal
        move.l  #0x13caa,(%a4)                  | handler := the wait, run in this pass
|@ words 013C78 397B 00A0 0020
|@ chosen 013C98 2 : NOP for the two-byte, four-cycle word without effect (MOVEA.L A6,A6 or LEA (A6),A6 are as long and as fast)

        .section .at_013D30,"ax"
at_013D30:                                      | burst_rest_start
        move.w  #120,22(%a4)                    | rest counter
        move.l  #0x13d3c,(%a4)                  | handler := burst_rest_handler
at_013D3C:                                      | burst_rest_handler
        subq.w  #1,22(%a4)
at_013D40:                                      | burst_rest_branch_entry
        .word   0x6504                          | bcs.s $013D46
        rts
|@ decode 013D40 "BCS.S $013D46"
|@ chosen 013D40 2 : the short branch over the RTS and the unused word after it, which fits the hidden wait's return at $013D4C before the child at $013D4E

        .section .at_013D46,"ax"
at_013D46:
        move.l  #0x13c2a,(%a4)                  | handler := burst_spawner_handler
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 013C4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 013C64 1 ignored : the unused high byte of the bit number word
