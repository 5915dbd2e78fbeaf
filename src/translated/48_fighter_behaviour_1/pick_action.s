| Pick action from hit and facing, reached through the direction handler tables ($03214A and
| $03216E, ROM data just before it): motion stopped, then a hit action, the reaction action of
| reaction_action_table ($03313C) by byte +171, the related object's action when the facing
| changed, or action $58; each branch updates the object, lists it and ends with the frame test.

        .include "fighter_steps.inc"

        .section .at_032194,"ax"
at_032194:                                      | pick_action_from_hit_and_facing
        clr.b   0x85(%a4)                       | facing_lock
        clr.l   0x34(%a4)                       | vel_x
        move.l  0xbe(%a4),%d1                   | attack_bits
        andi.l  #0x14000000,%d1
        bne.w   at_03221A
        btst    #6,0xcd(%a4)
        bne.w   at_03221A
        tst.b   0xab(%a4)
        bne.w   at_03226A
        jsr     0x3237c.l                       | select_action_from_related_object
at_0321C2:
        move.b  0x58(%a4),%d1                   | facing_flags
        cmp.b   0x59(%a4),%d1                   | facing_saved
        beq.w   at_0322CA
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0321DA:
        clear_reaction_bytes
        move.l  #0x80000000,0xbe(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_032204:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03220A:
        end_of_frame_test
at_03221A:                                      | hit branch
        clear_reaction_bytes
        move.l  #0x08000000,0xbe(%a4)
        move.w  #6,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_03224E:
        jsr     0xea14.l
at_032254:
        jsr     0x31120.l
at_03225A:
        end_of_frame_test
at_03226A:                                      | reaction branch
        moveq   #0,%d0
        move.b  0xab(%a4),%d0
        lsl.w   #3,%d0
        addq.w  #6,%d0
        lea     0x3313c-0x32276(%pc),%a0        | reaction_action_table
        move.w  0(%a0,%d0.w),%d0
        bset    #6,0x7f(%a4)
at_032282:
        jsr     0xe9dc.l
at_032288:
        jsr     0xea14.l
at_03228E:
        jsr     0x31120.l
at_032294:
        end_of_frame_test
        .section .at_0322CA,"ax"
at_0322CA:                                      | unchanged-facing branch
        clear_reaction_bytes
        move.l  #0x00000080,0xbe(%a4)
        move.w  #0x58,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_0322FE:
        jsr     0xea14.l
at_032304:
        jsr     0x31120.l
at_03230A:
        end_of_frame_test
|@ words 03220A 4A2C 00AF 6600 0008 197C 0001 00B7 4E75
|@ words 03225A 4A2C 00AF 6600 0008 197C 0001 00B7 4E75
|@ words 032294 4A2C 00AF 6600 0008 197C 0001 00B7 4E75
|@ words 03230A 4A2C 00AF 6600 0008 197C 0001 00B7 4E75
|@ inside 032200 0321FE
|@ decode 032200 "ORI.B #$14,D0"
|@ decode 032226 "BCLR #7,D1"
|@ chosen 032194 46 : CLR.B and CLR.L d16(A4), MOVE.L then ANDI.L, BTST and TST.B d16(A4), word branches to the branches after the tail, JSR abs.l: the forms that fit $0321C2
|@ chosen 03220A 16 : the frame test TST.B, BNE.W over MOVE.B #1, RTS, as every tail of the fighter states
|@ chosen 03225A 16 : the frame test
|@ chosen 03226A 2 : MOVEQ #0 against CLR.L
|@ chosen 032294 16 : the frame test
|@ chosen 0322CA 52 : the unchanged-facing branch in the forms of the others: the forms that fit $0322FE
|@ chosen 03230A 16 : the frame test
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0321D0 1 ignored : the unused high byte of the bit number word
|@ chosen 0321E8 1 ignored : the unused high byte of the bit number word
|@ chosen 0321EC 1 ignored : the unused high byte of the bit number word
|@ chosen 0321F0 1 ignored : the unused high byte of the bit number word
|@ chosen 032228 1 ignored : the unused high byte of the bit number word
|@ chosen 03222C 1 ignored : the unused high byte of the bit number word
|@ chosen 032230 1 ignored : the unused high byte of the bit number word
|@ chosen 032244 1 ignored : the unused high byte of the bit number word
|@ chosen 03227E 1 ignored : the unused high byte of the bit number word
