| Air attack 575 of the block-7 fighter: a sound, the request bytes cleared, the attack fields
| written directly (hit code 28 for the whole move), action 575 falling under the motion the
| fighter already has with a move sound and a random voice on the action's two event bits, and
| on touching down action 576 with all motion stopped, ended by return_to_neutral_keep_height.
| Task block: handler +0, motion longs, action_flags +110, anim_flags +126, object_flags +127,
| action_request +161, bytes +162/+168/+169/+170/+171, +175/+183, hit_code +180,
| attack_bits +190, attack_extent +194, attack_data +198, byte +205.
| Services: queue_sound_command $075302, set_object_action $00E9DC, queue_move_sound $0710FA,
| queue_random_move_voice $06FA4E, gravity_step $00EFCE, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, return_to_neutral_keep_height $0366B0.

        .section .at_050D56,"ax"
at_050D56:                                      | air_attack_575
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050D60:
        clr.b   168(%a4)
        clr.b   161(%a4)                        | action_request
        clr.b   162(%a4)
        clr.b   171(%a4)
        clr.b   170(%a4)
        move.b  205(%a4),%d1                    | keep the low five bits
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,205(%a4)
        move.l  #0x00080000,190(%a4)            | attack_bits
        move.l  #0x00010000,194(%a4)            | attack_extent
        clr.l   198(%a4)                        | attack_data
        move.b  #28,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #575,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050DBA:
        move.l  #0x00050DC0,(%a4)
at_050DC0:                                      | the fall
        bclr    #0,110(%a4)
        beq.s   at_050DCE
        jsr     0x710fa.l                       | queue_move_sound
at_050DCE:
        bclr    #1,110(%a4)
        beq.s   at_050DDC
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_050DDC:
        jsr     0xefce.l                        | gravity_step
at_050DE2:
        tst.l   %d0
        ble.w   at_050E02                       | touched down
        jsr     0xea14.l                        | update_fighter_object
at_050DEE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050DF4:
        tst.b   175(%a4)
        bne.s   at_050E00
        move.b  #1,183(%a4)
at_050E00:
        rts
at_050E02:                                      | the landing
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
        move.w  #576,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050E3A:
        move.l  #0x00050E40,(%a4)
at_050E40:                                      | the landing action
        btst    #7,126(%a4)
        beq.s   at_050E4E
        jmp     0x366b0.l                       | return_to_neutral_keep_height
at_050E4E:
        jsr     0xea14.l                        | update_fighter_object
at_050E54:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050E5A:
        tst.b   175(%a4)
        bne.s   at_050E66
        move.b  #1,183(%a4)
at_050E66:
        rts

|@ chosen 050D78 12 : the mask of +205 as BCLRs of bits 7, 6 and 5, the form that fills the room up to $050DBA with a CLR.L of the attack data (ANDI.B #$1F would leave eight bytes unexplained)
|@ chosen 050D98 4 : CLR.L of the attack data, with the mask's form
|@ chosen 050D9E 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050DFC 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 050E62 1 ignored : the unused high byte of the byte move's immediate word

|@ chosen 050DB0 1 ignored : the unused high byte of the bit number word
|@ chosen 050DC2 1 ignored : the unused high byte of the bit number word
|@ chosen 050DD0 1 ignored : the unused high byte of the bit number word
|@ chosen 050E30 1 ignored : the unused high byte of the bit number word
|@ chosen 050E42 1 ignored : the unused high byte of the bit number word
