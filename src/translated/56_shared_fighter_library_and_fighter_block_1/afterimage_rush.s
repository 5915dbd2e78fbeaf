| The afterimage rush of the first block, $046CA6-$046E44. Two versions alternate through byte
| +253: the rush plays cell 0 of the per-type move table $046E44, starts the afterimage task
| ($042C0A) when that action ends and plays cell 1; the plain version plays action $01AB and
| ends through $0458FE. The states close with the two object calls alone (no closing mark).
| Globals (A5 = $108000): afterimage_state $108A4C+p, afterimage_record_table $108A50+4p,
| afterimage_aux $108A60+p, afterimage_routine $108A64+4p, afterimage_work $108A74.

        .section .at_046CA6,"ax"
at_046CA6:                                      | the start
        move.b  0x58(%a4),0x59(%a4)             | facing_saved := facing_flags
        move.b  #0x80,0x85(%a4)
        move.b  0x84(%a4),0x58(%a4)             | the facing of +132
        move.b  0x84(%a4),0x59(%a4)
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        move.w  #0,0xb8(%a4)
        move.b  #0,0xa8(%a4)
        move.b  #0,0xa1(%a4)                    | action_request
        move.b  #0,0xab(%a4)
        move.b  #0,0xaa(%a4)
        move.b  0xcd(%a4),%d1
        andi.b  #0x1f,%d1
        move.b  %d1,0xcd(%a4)
        move.b  #0xff,0xa8(%a4)
        clr.b   0xb4(%a4)                       | hit code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        eori.b  #1,0xfd(%a4)                    | the version toggle
        beq.w   at_046E08                       | it was 1: the plain version
        moveq   #0,%d0
        bsr.w   at_046E2C                       | cell 0
|@ chosen 046CEE 60 : the stores of steps 3-6 after the attack bits: nine of them are a CLR (4 bytes) or MOVE #0 (6), the $FF store ST (4) or MOVE.B #$FF (6), and the 60 bytes to the toggle need six in the long form; MOVE.W #0 and MOVE.B #0 for +184, +168, +161, +171, +170, MOVE.B #$FF, the three CLR.B of step 6, ANDI.B against AND.B # in the mask
|@ chosen 046D34 2 : MOVEQ #0 against CLR.L for D0 := 0
|@ chosen 046D36 2 : BSR.W against JSR (d16,PC) for the call of the cell lookup
|@ chosen 046D3A 4 : BSET #6 against ORI.B #$40
at_046D3A:
        bset    #6,0x7f(%a4)                    | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_046D46:
        move.w  (%a0),%d0                       | the cell's sound
        beq.w   at_046D52
        jsr     0x75302.l                       | queue_sound_command
|@ chosen 046D48 4 : BEQ.W over the sound
at_046D52:
        move.l  #0x00046d58,(%a4)
at_046D58:                                      | the first action
        btst    #7,0x7e(%a4)                    | anim_flags: the action has ended
        bne.w   at_046D70
        jsr     0xea14.l                        | update_fighter_object
at_046D68:
        jsr     0x31120.l                       | add_object_to_hit_list
at_046D6E:
        rts
at_046D70:                                      | the afterimages start
        lea     0x108a4c.l,%a0                  | afterimage_state
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | p
        move.b  #4,(0,%a0,%d0.w)
        lea     0x108a60.l,%a0                  | afterimage_aux
        clr.b   (0,%a0,%d0.w)
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0xa50(%a5),%a0                  | afterimage_record_table
        move.l  #0x00046eb4,(0,%a0,%d0.w)
        lea     0xa64(%a5),%a0                  | afterimage_routine
        move.l  #0x00043176,(0,%a0,%d0.w)       | afterimage_check_clear
        lea     0xa74(%a5),%a0                  | afterimage_work
        lea     0x42c0a.l,%a6                   | afterimage_task_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ chosen 046D70 60 : the afterimage stores in the 60 bytes to the load of A6: five A0 loads of which two are LEA abs.L (here afterimage_state and afterimage_aux) and three d16(A5), CLR.B for afterimage_aux, MOVEQ #0 before the byte load of p, ADD.W twice for 4 x p
|@ chosen 046DAC 2 : LEA abs.L against MOVEA.L # for A6
|@ chosen 046DC0 2 : BSR.W against JSR (d16,PC) for the call of the cell lookup
|@ chosen 046DC8 4 : BSET #6 against ORI.B #$40
at_046DBE:
        moveq   #1,%d0
        bsr.w   at_046E2C                       | cell 1
at_046DC4:
        .word   0x6700, (0x456e6-0x46dc6)&0xffff | beq.w end_fighter_move: no second action
|@ decode 046DC4 "BEQ.W $0456E6"
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_046DD4:
        move.w  (%a0),%d0
        beq.w   at_046DE0
        jsr     0x75302.l
|@ chosen 046DD6 4 : BEQ.W over the sound
at_046DE0:
        move.l  #0x00046de6,(%a4)
at_046DE6:                                      | the second action
        btst    #7,0x7e(%a4)
        .word   0x6600, (0x456e6-0x46dee)&0xffff | bne.w end_fighter_move
|@ decode 046DEC "BNE.W $0456E6"
        btst    #6,0x6a(%a4)                    | frame data: end early
        .word   0x6600, (0x456e6-0x46df8)&0xffff
|@ decode 046DF6 "BNE.W $0456E6"
        jsr     0xea14.l
at_046E00:
        jsr     0x31120.l
at_046E06:
        rts
at_046E08:                                      | the plain version
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0xa60(%a5),%a0                  | afterimage_aux
        move.b  #2,(0,%a0,%d0.w)
        move.w  #0x1ab,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_046E28:
        .word   0x6000, (0x458fe-0x46e2a)&0xffff | bra.w finish_action_then_end_move
|@ decode 046E28 "BRA.W $0458FE"
|@ chosen 046E08 2 : MOVEQ #0 against CLR.L for D0 := 0
|@ chosen 046E1C 4 : BSET #6 against ORI.B #$40
at_046E2C:                                      | the cell lookup: D0.w = cell
        moveq   #0,%d1
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  0x10(%a4),%d1                   | type
        lsl.w   #3,%d1
        add.w   %d0,%d1
        move.w  0x46e44-0x46e3c(%pc,%d1.w),%d0  | the action, N and Z from it
        lea     0x46e46-0x46e40(%pc,%d1.w),%a0  | the sound word
        rts
|@ chosen 046E2C 2 : MOVEQ against CLR.L
|@ chosen 046E36 2 : LSL.W #3 against ASL.W #3 (the flags are overwritten by the ADD.W)
|@ decode 046E3A "MOVE.W $8(PC,D1.W),D0"
|@ decode 046E3E "LEA $6(PC,D1.W),A0"

|@ chosen 046CAE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046D2C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046D5A 1 ignored : the unused high byte of the bit number word
|@ chosen 046DE8 1 ignored : the unused high byte of the bit number word
|@ chosen 046DF2 1 ignored : the unused high byte of the bit number word
|@ chosen 046E14 1 ignored : the unused high byte of the byte immediate word
