| Partner throw A, $04AF72-$04B16E: the fighter's action $AA, at whose end the partner is sent to
| $04B0E6, then the follow-through $AB and $AC; the partner attaches with variant 19, plays $5F,
| then $60 with the table speed and flies until it leaves the screen.
| The move starts with fourteen byte loads of D4 (the move table's words read as code); the
| twelfth carries $C6C6, which read from its second word is a MULU.
| Task block: handler +0, parent +10, pending handler +12, action_flags +110, side +112,
| anim_flags +126, object_flags +127, partner +152, move marks +168/+169, update marks
| +175/+183, hit code +180, variant index +188.

        .section .at_04AF72,"ax"
at_04AF72:                                      | partner throw A
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
        .word   0x183c, 0xc6c6                  |! MOVE.B #$C6,D4
|@ decode 04AF9E "MOVE.B #$C6,D4"
|@ inside 04AFA0 04AF9E     |% fixed 04AFA0 2
|@ decode 04AFA0 "MULU D6,D3"
        move.b  #0xfe,%d4                       |!
        move.b  #0xfe,%d4                       |!
at_04AFAA:
        jsr     0x45628.l                       | reset_fighter_action
at_04AFB0:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04AFBC:
        move.b  #0x3e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xaa,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04AFDA:
        move.l  #0x0004afe0,(%a4)
at_04AFE0:                                      | action $AA
        bclr    #0,110(%a4)
        beq.w   at_04AFF4
        move.w  #0x1e67,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04AFF4:
        btst    #7,126(%a4)
        beq.w   at_04B016
        movea.l 152(%a4),%a3                    | the partner is thrown
        move.l  #0x0004b0e6,12(%a3)
        bset    #7,12(%a3)                      |%
        move.l  #0x0004b030,(%a4)
at_04B016:
        jsr     0xea14.l                        | update_fighter_object
at_04B01C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04B022:
        tst.b   175(%a4)
        bne.s   at_04B02E
        move.b  #1,183(%a4)
at_04B02E:
        rts
at_04B030:                                      | the follow-through
        move.w  #0xab,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B040:
        move.l  #0x0004b046,(%a4)
at_04B046:                                      | action $AB
        bclr    #0,110(%a4)
        beq.w   at_04B05A
        move.w  #0x1e68,%d0
        jsr     0x75302.l
at_04B05A:
        btst    #7,126(%a4)
        bne.w   at_04B07E
        jsr     0xea14.l
at_04B06A:
        jsr     0x31120.l
at_04B070:
        tst.b   175(%a4)
        bne.s   at_04B07C
        move.b  #1,183(%a4)
at_04B07C:
        rts
at_04B07E:
        move.w  #0xac,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B08E:
        bclr    #0,110(%a4)
|@ inside 04B090 04B08E
|@ decode 04B090 "ORI.B #$6E,D0"
        beq.w   at_04B0A2
        move.w  #0x1e68,%d0
        jsr     0x75302.l
at_04B0A2:
        move.l  #0x0004b0a8,(%a4)
at_04B0A8:                                      | action $AC
        bclr    #0,110(%a4)
        beq.w   at_04B0BC
        move.w  #0x1e68,%d0
        jsr     0x75302.l
at_04B0BC:
        btst    #7,126(%a4)
        beq.w   at_04B0CC
        jmp     0x456e6.l                       | end_move_to_neutral
at_04B0CC:
        jsr     0xea14.l
at_04B0D2:
        jsr     0x31120.l
at_04B0D8:
        tst.b   175(%a4)
        bne.s   at_04B0E4
        move.b  #1,183(%a4)
at_04B0E4:
        rts
at_04B0E6:                                      | the partner, thrown
        move.w  #0x1a47,%d0
        jsr     0x75302.l
at_04B0F0:
        move.w  #0x13,188(%a4)
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04B0FC:
        movea.w 10(%a4),%a3
at_04B100:
        adda.l  #0x100000,%a3                   | the owner
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0x5f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B122:
        move.l  #0x0004b128,(%a4)
at_04B128:                                      | action $5F
        btst    #7,126(%a4)
        bne.w   at_04B14C
        jsr     0xea14.l
at_04B138:
        jsr     0x31120.l
at_04B13E:
        tst.b   175(%a4)
        bne.s   at_04B14A
        move.b  #1,183(%a4)
at_04B14A:
        rts
at_04B14C:
        move.w  #0x60,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B15C:
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_04B162:
        move.l  #0x0004b168,(%a4)
at_04B168:
        jmp     0x46b54.l                       | run_projectile_until_offscreen

|@ chosen 04AF72 46 : the form of the loads of D4 before the reset: fourteen MOVE.B #,D4 (the twelfth MOVE.B #$C6,D4, whose immediate word the entry at $04AFA0 reads)
|@ chosen 04AFA2 8 : the last two loads of D4, MOVE.B #$FE,D4
|@ chosen 04AFCE 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B022 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04B034 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B070 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B082 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B0D8 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04B100 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B116 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B13E 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B150 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)

|@ chosen 04AFBE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AFE2 1 ignored : the unused high byte of the bit number word
|@ chosen 04AFF6 1 ignored : the unused high byte of the bit number word
|@ chosen 04B00C 1 ignored : the unused high byte of the bit number word
|@ chosen 04B02A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B048 1 ignored : the unused high byte of the bit number word
|@ chosen 04B05C 1 ignored : the unused high byte of the bit number word
|@ chosen 04B078 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B0AA 1 ignored : the unused high byte of the bit number word
|@ chosen 04B0BE 1 ignored : the unused high byte of the bit number word
|@ chosen 04B0E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B10E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B12A 1 ignored : the unused high byte of the bit number word
|@ chosen 04B146 1 ignored : the unused high byte of the byte immediate word
