| The afterimage move at $055772: turn toward the opponent, hit code $3F, action $AB; at its end
| the effect task $041202, sound $1A52 and action $AC (sound $1E93 and the first afterimage start
| at its event frames); then the slide of action $AE on an extra velocity of 4.5 decaying by
| 0.1875 (the afterimage signal, then a second start), and action $AD (the signal once more)
| before end_fighter_move. An afterimage start writes the side's entries of the afterimage
| tables and creates the first afterimage task; the signal sets the side's afterimage_aux to 2.

        .section .at_055772,"ax"
at_055772:                                      | afterimage_move
        move.b  132(%a4),88(%a4)                | face the opponent
        move.b  132(%a4),89(%a4)
        move.b  #0x3f,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00ab,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05579C:
        bclr    #7,206(%a4)
        clr.w   230(%a4)
        clr.b   175(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_0557B0:
        move.l  #0x000557b6,(%a4)
|@ chosen 055790 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_0557B6:                                      | afterimage_move_wind_up
        btst    #7,126(%a4)
        bne.w   at_0557CE
        jsr     0xea14.l                        | update_fighter_object
at_0557C6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0557CC:
        rts
at_0557CE:
        lea     0x41202.l,%a6                   | SM_EFCT
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0557E0:
        move.w  #0x1a52,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0557EA:
        move.w  #0x00ac,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0557FA:
        move.l  #0x00055800,(%a4)
|@ chosen 0557CE 2 : LEA abs.L into A6 (MOVEA.L # is as long and as fast)
|@ chosen 0557EE 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055800:                                      | afterimage_move_action_ac
        bclr    #1,110(%a4)
        beq.w   at_055814
        move.w  #0x1e93,%d0
        jsr     0x75302.l
at_055814:
        bclr    #3,106(%a4)
        beq.w   at_05586A
        lea     0x0a4c(%a5),%a0                 | afterimage_state
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | the side
        move.b  #2,(0,%a0,%d0.w)
        beq.s   at_05586A                       | never taken: the store of 2 leaves Z clear
        lea     0x0a60(%a5),%a0                 | afterimage_aux
        clr.b   (0,%a0,%d0.w)
        lea     0x0a50(%a5),%a0                 | afterimage_record_table
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  #0x000559c4,(0,%a0,%d0.w)
        lea     0x0a64(%a5),%a0                 | afterimage_routine
        move.l  #0x00043160,(0,%a0,%d0.w)       | afterimage_owner_test
        lea     0x0a74(%a5),%a0                 | afterimage_work
        lea     0x42c0a.l,%a6                   | afterimage_task_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_05586A:
        btst    #7,126(%a4)
        bne.w   at_055882
        jsr     0xea14.l
at_05587A:
        jsr     0x31120.l
at_055880:
        rts
at_055882:
        move.l  #0x00048000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_05588E:
        move.l  #0x00003000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_05589A:
        move.w  #0x00ae,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0558AA:
        move.l  #0x000558b0,(%a4)
|@ chosen 05581A 80 : the afterimage start after its BCLR: BEQ.W, MOVEQ #0, BEQ.S, CLR.B indexed, LEA abs.L into A6 and the call by JSR abs.L (BEQ.S with BEQ.W, CLR.L D0, MOVE.B #0 with two BEQ.S, MOVEA.L #, or JSR $126E.W with two BEQ.W, fill the same bytes)
|@ chosen 05589E 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_0558B0:                                      | afterimage_move_slide
        bclr    #3,106(%a4)
        beq.s   at_0558CE
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0x0a60(%a5),%a0
        move.b  #2,(0,%a0,%d0.w)                | the afterimage signal
        move.l  #0x000558ce,(%a4)
|@ chosen 0558B8 2 : D0 cleared by MOVEQ #0 (CLR.L D0 is as long)

at_0558CE:                                      | afterimage_move_slide_after_signal
        bclr    #3,106(%a4)
        beq.w   at_055924
        lea     0x0a4c(%a5),%a0
        moveq   #0,%d0
        move.b  136(%a4),%d0
        move.b  #2,(0,%a0,%d0.w)
        beq.s   at_055924                       | never taken: the store of 2 leaves Z clear
        lea     0x0a60(%a5),%a0
        clr.b   (0,%a0,%d0.w)
        lea     0x0a50(%a5),%a0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  #0x000559c4,(0,%a0,%d0.w)
        lea     0x0a64(%a5),%a0
        move.l  #0x00043160,(0,%a0,%d0.w)
        lea     0x0a74(%a5),%a0
        lea     0x42c0a.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_055924:
        btst    #7,126(%a4)
        bne.s   at_055940
        jsr     0x37d1c.l                       | horizontal_motion_step
at_055932:
        jsr     0xea14.l
at_055938:
        jsr     0x31120.l
at_05593E:
        rts
at_055940:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0x00ad,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055978:
        move.l  #0x0005597e,(%a4)
|@ chosen 0558D4 80 : the second afterimage start after its BCLR, in the forms of the first
|@ chosen 055924 8 : the end test as BTST #7 with BNE.S (TST.B with BMI.W fills the same bytes)
|@ chosen 05596C 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_05597E:                                      | afterimage_move_recovery
        btst    #3,106(%a4)
        beq.s   at_05599C
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0x0a60(%a5),%a0
        move.b  #2,(0,%a0,%d0.w)
        move.l  #0x0005599c,(%a4)
|@ chosen 055986 2 : D0 cleared by MOVEQ #0 (CLR.L D0 is as long)

at_05599C:                                      | afterimage_move_recovery_end
        btst    #7,126(%a4)
        beq.s   at_0559AA
        jmp     0x456e6.l                       | end_fighter_move
at_0559AA:
        jsr     0xea14.l
at_0559B0:
        jsr     0x31120.l
at_0559B6:
        tst.b   175(%a4)
        bne.s   at_0559C2
        move.b  #1,183(%a4)
at_0559C2:
        rts
|@ chosen 05599C 8 : the end test as BTST #7 with BEQ.S (TST.B with BPL.W fills the same bytes)

|@ chosen 05579C 4 : BCLR #7 against ANDI.B #$7F

|@ chosen 055780 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0557B8 1 ignored : the unused high byte of the bit number word
|@ chosen 055802 1 ignored : the unused high byte of the bit number word
|@ chosen 055816 1 ignored : the unused high byte of the bit number word
|@ chosen 05586C 1 ignored : the unused high byte of the bit number word
|@ chosen 0558B2 1 ignored : the unused high byte of the bit number word
|@ chosen 0558C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0558D0 1 ignored : the unused high byte of the bit number word
|@ chosen 055980 1 ignored : the unused high byte of the bit number word
|@ chosen 055992 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0559BE 1 ignored : the unused high byte of the byte immediate word
