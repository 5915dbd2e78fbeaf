| hop_until_landed_handler: one hop under gravity; on landing the pending handler takes over.
| random_hopper_handler: action $B3 or $B4 by chance, then low hops to the left from the
| relaunch code at $0153BA.

        .section .at_015394,"ax"
at_015394:                                      | random_hopper_handler
        jsr     0x72e80.l                       | random_byte
at_01539A:
        andi.w  #1,%d0
        addi.w  #0x00b3,%d0                     | action $B3 or $B4
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0153AE:
        clr.l   128(%a4)                        | hop acceleration
        move.l  #0xfffee000,52(%a4)             | vel_x -1.125; the relaunch sets the hop
|@ words 01539A 0240 0001 0640 00B3 08EC 0006 007F

        .section .at_015440,"ax"
at_015440:                                      | hop_until_landed_handler
        move.l  128(%a4),%d0                    | hop acceleration
        add.l   %d0,52(%a4)                     | vel_x
        jsr     0xefce.l                        | gravity_step
at_01544E:
        tst.l   %d0                             | height after this pass's move
        bgt.w   at_01544E+(0x15460-0x1544e)     | still in the air: update and draw
|@ words 015440 202C 0080 D1AC 0034
|@ words 01544E 4A80 6E00 000E
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0153A4 1 ignored : the unused high byte of the bit number word
