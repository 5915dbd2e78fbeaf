| The branch-table approach chain: the heads set follow_up_index (+56) and class_limit (+32) and
| run gate_by_class, which takes the follow-up of follow_up_branch_table ($05D682, nine longs of
| ROM data) at once when class_limit >= distance_class (signed), else arms the finish step and
| waits in await_action_bit for bit 24 of the fighter's attack_bits (+190), withdraws command_a
| (+212) when it comes, and in await_action_bit_clear takes the follow-up when the bit clears,
| or earlier once routine_list_timer (+167, signed) is above 2 and the class is reached.
| The word after each RTS that a Bcc.S skips is never run and not placed.
        .include "far_branches.inc"

        .section .at_05D5B0,"ax"
at_05D5B0:                                      | branch-table heads
        clr.w   56(%a6)                         | follow_up_index
        move.b  #0xff,32(%a6)                   | class_limit -1
        bra.w   at_05D62C
at_05D5BE:
        move.w  #1,56(%a6)
        move.b  #1,32(%a6)
        bra.s   at_05D62C
at_05D5CC:
        move.w  #2,56(%a6)
        move.b  #1,32(%a6)
        bra.s   at_05D62C
at_05D5DA:
        move.w  #3,56(%a6)
        move.b  #1,32(%a6)
        bra.s   at_05D62C
at_05D5E8:
        move.w  #4,56(%a6)
        move.b  #1,32(%a6)
        bra.s   at_05D62C
at_05D5F6:
        move.w  #5,56(%a6)
        move.b  #1,32(%a6)
        bra.s   at_05D62C
at_05D604:
        move.w  #6,56(%a6)
        move.b  #1,32(%a6)
        bra.s   at_05D62C
at_05D612:
        move.w  #7,56(%a6)
at_05D618:
        move.b  #1,32(%a6)
        bra.s   at_05D62C
at_05D620:
        move.w  #8,56(%a6)
at_05D626:
        move.b  #1,32(%a6)
at_05D62C:                                      | gate_by_class
        move.b  32(%a6),%d0                     | class_limit
        cmp.b   20(%a6),%d0                     | distance_class
        .word   0x6c3e                          | bge.s the branch-table jump
        .word   0x616e                          | bsr.s control_block_finish_step
at_05D638:
        move.l  #0x5d640,(%a6)                  | await_action_bit
        rts
at_05D640:                                      | await_action_bit
        btst    #0,190(%a4)                     | bit 24 of attack_bits
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05D634 "BGE.S $05D674"
|@ decode 05D636 "BSR.S $05D6A6"
|@ decode 05D646 "BNE.S $05D64C"
|@ inside 05D62A 05D626
|@ decode 05D62A "ORI.B #$2E,-(A0)"
|@ decode 05D62E "ORI.B #$2E,-(A0)"
|@ decode 05D632 "ORI.B #$3E,(A4)"
|@ cycles 05D62A 18 | inside the class store
|@ cycles 05D62E 18 | inside gate_by_class
|@ cycles 05D632 16 | inside gate_by_class
|@ path 05D62A to exit = 70 4
|@ path 05D5BE t to exit = 122 11
|@ path 05D5BE n to exit = 92 7
|@ path 05D5B0 t to exit = 122 11
|@ path 05D5B0 n to exit = 92 7
|@ path 05D620 n to exit = 82 6
|@ path 05D618 t to exit = 106 10
|@ path 05D626 t to exit = 96 9
|@ path 05D5BA to 05D630 = 22 2
|@ path 05D638 to exit = 36 2

|@ words 05D5B0 426E 0038 1D7C 00FF 0020 6000 0070 3D7C 0001 0038
|@ words 05D5C4 1D7C 0001 0020 6060 3D7C 0002 0038 1D7C 0001 0020 6052
|@ words 05D5DA 3D7C 0003 0038 1D7C 0001 0020 6044 3D7C 0004 0038
|@ words 05D5EE 1D7C 0001 0020 6036 3D7C 0005 0038 1D7C 0001 0020 6028
|@ words 05D604 3D7C 0006 0038 1D7C 0001 0020 601A 3D7C 0007 0038
|@ words 05D618 1D7C 0001 0020 600C 3D7C 0008 0038 1D7C 0001 0020 102E 0020
|@ words 05D630 B02E 0014 6C3E 616E 2CBC 0005 D640 4E75 082C 0000 00BE 6604
|@ words 05D648 4E75
|@ cycles 05D5B0 16
|@ cycles 05D5B4 16
|@ cycles 05D5BA 10
|@ cycles 05D5BE 16
|@ cycles 05D5C4 16
|@ cycles 05D5CA 10
|@ cycles 05D5CC 16
|@ cycles 05D5D2 16
|@ cycles 05D5D8 10
|@ cycles 05D5DA 16
|@ cycles 05D5E0 16
|@ cycles 05D5E6 10
|@ cycles 05D5E8 16
|@ cycles 05D5EE 16
|@ cycles 05D5F4 10
|@ cycles 05D5F6 16
|@ cycles 05D5FC 16
|@ cycles 05D602 10
|@ cycles 05D604 16
|@ cycles 05D60A 16
|@ cycles 05D610 10
|@ cycles 05D612 16
|@ cycles 05D618 16
|@ cycles 05D61E 10
|@ cycles 05D620 16
|@ cycles 05D626 16
|@ cycles 05D62C 12
|@ cycles 05D630 12
|@ cycles 05D634 10 t
|@ cycles 05D634 8 n
|@ cycles 05D636 18
|@ cycles 05D638 20
|@ cycles 05D63E 16
|@ cycles 05D640 16
|@ cycles 05D646 10 t
|@ cycles 05D646 8 n
|@ cycles 05D648 16
        .section .at_05D64C,"ax"
at_05D64C:
        clr.b   212(%a4)                        | command_a
        move.l  #0x5d656,(%a6)                  | await_action_bit_clear
at_05D656:                                      | await_action_bit_clear
        btst    #0,190(%a4)
        beq.s   at_05D674                       | cleared: the follow-up
        cmpi.b  #2,167(%a4)                     | routine_list_timer
at_05D664:
        ble.s   at_05D672
        move.b  32(%a6),%d0
        cmp.b   20(%a6),%d0
        bge.w   at_05D674
at_05D672:
        rts
at_05D674:                                      | the branch-table jump
        move.w  56(%a6),%d0                     | follow_up_index
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l (0x5d682-0x5d67e,%pc,%d0.w),%a0 | follow_up_branch_table
        jmp     (%a0)
|@ decode 05D67C "MOVEA.L $4(PC,D0.W),A0"
|@ inside 05D658 05D656
|@ decode 05D658 "ORI.B #$BE,D0"
|@ cycles 05D658 8 | inside the bit test
|@ path 05D640 n to exit = 40 3
|@ path 05D640 t n t to exit = 128 9
|@ path 05D656 t to exit = 72 7
|@ path 05D656 n t to exit = 66 5
|@ path 05D656 n n t to exit = 128 12
|@ path 05D656 n n n to exit = 100 8
|@ path 05D658 n t to exit = 58 5
|@ path 05D658 n n n to exit = 92 8
|@ path 05D658 n to 05D664 = 32 3
|@ path 05D664 t to exit = 26 2
|@ path 05D664 n t to exit = 88 9
|@ path 05D674 to exit = 46 5



|@ words 05D64C 422C 00D4 2CBC 0005 D656 082C 0000 00BE 6716 0C2C 0002 00A7
|@ words 05D664 6F0C 102E 0020 B02E 0014 6C00 0004 4E75 302E 0038 D040 D040
|@ words 05D67C 207B 0004 4ED0
|@ cycles 05D64C 16
|@ cycles 05D650 20
|@ cycles 05D656 16
|@ cycles 05D65C 10 t
|@ cycles 05D65C 8 n
|@ cycles 05D65E 16
|@ cycles 05D664 10 t
|@ cycles 05D664 8 n
|@ cycles 05D666 12
|@ cycles 05D66A 12
|@ cycles 05D66E 10 t
|@ cycles 05D66E 12 n
|@ cycles 05D672 16
|@ cycles 05D674 12
|@ cycles 05D678 4
|@ cycles 05D67A 4
|@ cycles 05D67C 18
|@ cycles 05D680 8
|@ chosen 05D5B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D5C6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D5D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D5E2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D5F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D5FE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D60C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D61A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D628 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D642 1 ignored : the unused high byte of the bit number word
|@ chosen 05D660 1 ignored : the unused high byte of the byte immediate word
