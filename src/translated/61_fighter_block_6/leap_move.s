| The leap with the hover: start (attack data $00200000, hit code $46, action $D5), the wind-up
| to the end of its animation, the take-off (gravity $4800, vertical speed $2D000, 2.0 by the
| facing, action $B2), the rise while +68 stays above zero, then sounds $1A3B and $1CBC and the
| hover (action $B3, 36 frames in +164): sound $153B on bit 5 of +126, an effect task $03FD02
| every fourth frame (+174) and $03FC1E tasks while +186 counts (+182 by 4). Then sound $153B,
| action $B4 and the descent to the landing: the type's sound, the motion cleared, action $B5,
| out through finish_animation_then_reset.
| Task block: handler +0, +60, +68, +72, the motion longs, +126, +127, +164, +168, +169, +174,
| +175, +180, +182, +183, +186.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, set_velocity_x_by_facing $00EFA6,
| gravity_step $00EFCE, queue_sound_command $075302, create_task $00126E,
| queue_object_type_sound $071AEC, finish_animation_then_reset $0458FE.

        .include "block_6_steps.inc"

        .section .at_04EBEE,"ax"
at_04EBEE:                                      | the leap starts
        jsr     0x45628.l                       | reset_fighter_action
at_04EBF4:
        move.l  #0x00200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04EC00:
        move.b  #0x46,180(%a4)                  | hit code
        clr.b   169(%a4)
at_04EC0A:
        clr.b   168(%a4)
        action_change 0x00d5
at_04EC1E:
        move.l  #0x0004ec24,(%a4)
at_04EC24:                                      | the wind-up
        btst    #7,126(%a4)
        bne.w   at_04EC48
        jsr     0xea14.l                        | update_fighter_object
at_04EC34:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04EC3A:
        end_check
at_04EC48:                                      | take-off
        move.l  #0x00004800,72(%a4)
        move.l  #0x0002d000,68(%a4)
        move.l  #0x00020000,%d0                 | 2.0 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04EC64:
        action_change 0x00b2
at_04EC74:
        move.l  #0x0004ec7a,(%a4)
at_04EC7A:                                      | the rise
        jsr     0xefce.l                        | gravity_step
at_04EC80:
        tst.l   68(%a4)
        ble.w   at_04ECA2
        jsr     0xea14.l                        | update_fighter_object
at_04EC8E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04EC94:
        end_check
at_04ECA2:                                      | the top: the hover starts
        move.w  #0x1a3b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04ECAC:
        move.w  #0x1cbc,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04ECB6:
        clr.l   60(%a4)
        move.w  #0x0024,164(%a4)                | 36 frames
        move.b  #0x04,182(%a4)
        clr.b   174(%a4)
        move.b  #0x02,186(%a4)
        action_change 0x00b3
at_04ECE0:
        move.l  #0x0004ece6,(%a4)
at_04ECE6:                                      | hovering, until bit 5 of +126
        btst    #5,126(%a4)
        beq.s   at_04ECFE
        move.w  #0x153b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04ECF8:
        move.l  #0x0004ecfe,(%a4)
at_04ECFE:                                      | hovering
        subq.w  #1,164(%a4)
        ble.w   at_04ED76
        jsr     0xea14.l                        | update_fighter_object
at_04ED0C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04ED12:
        tst.b   175(%a4)
        bne.s   at_04ED1E
        move.b  #1,183(%a4)
at_04ED1E:
        subq.b  #1,174(%a4)
        bpl.w   at_04ED3E
        lea     0x3fd02.l,%a6                   | hover_effect_task_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04ED38:
        move.b  #0x03,174(%a4)
at_04ED3E:
        tst.b   186(%a4)
        .word   0x6e04                          | bgt.s $04ED48
        rts
|@ path 04EBEE to exit = 20 1
|@ decode 04EBF4 "MOVE.L #$00200000,D7"
|@ path 04EBF4 to exit = 32 2
|@ decode 04EC00 "MOVE.B #$46,$B4(A4)"
|@ cycles 04EC00 16
|@ decode 04EC06 "CLR.B $A9(A4)"
|@ cycles 04EC06 16
|@ decode 04EC0A "CLR.B $A8(A4)"
|@ cycles 04EC0A 16
|@ decode 04EC0E "MOVE.W #$00D5,D0"
|@ cycles 04EC0E 8
|@ cycles 04EC12 20
|@ path 04EC18 to exit = 20 1
|@ decode 04EC1E "MOVE.L #$0004EC24,(A4)"
|@ cycles 04EC1E 20
|@ decode 04EC24 "BTST #7,$7E(A4)"
|@ cycles 04EC24 16
|@ path 04EC2A n to exit = 32 2
|@ path 04EC34 to exit = 20 1
|@ path 04EC3A t to exit = 38 3
|@ path 04EC3A n to exit = 52 4
|@ path 04EC2A t to 04EC50 = 34 2
|@ decode 04EC48 "MOVE.L #$00004800,$48(A4)"
|@ decode 04EC50 "MOVE.L #$0002D000,$44(A4)"
|@ cycles 04EC50 24
|@ decode 04EC58 "MOVE.L #$00020000,D0"
|@ path 04EC58 to exit = 32 2
|@ decode 04EC64 "MOVE.W #$00B2,D0"
|@ path 04EC64 to 04EC6E = 28 2
|@ path 04EC6E to exit = 20 1
|@ cycles 04EC74 20
|@ path 04EC7A to exit = 20 1
|@ decode 04EC80 "TST.L $44(A4)"
|@ cycles 04EC80 16
|@ path 04EC84 n to exit = 32 2
|@ cycles 04EC84 10 t
|@ path 04EC8E to exit = 20 1
|@ path 04EC94 t to exit = 38 3
|@ path 04EC94 n to exit = 52 4
|@ decode 04ECA2 "MOVE.W #$1A3B,D0"
|@ path 04ECA2 to exit = 28 2
|@ decode 04ECAC "MOVE.W #$1CBC,D0"
|@ path 04ECAC to exit = 28 2
|@ decode 04ECB6 "CLR.L $3C(A4)"
|@ cycles 04ECB6 24
|@ decode 04ECBA "MOVE.W #$0024,$A4(A4)"
|@ cycles 04ECBA 16
|@ decode 04ECC0 "MOVE.B #$04,$B6(A4)"
|@ cycles 04ECC0 16
|@ decode 04ECC6 "CLR.B $AE(A4)"
|@ cycles 04ECC6 16
|@ decode 04ECCA "MOVE.B #$02,$BA(A4)"
|@ cycles 04ECCA 16
|@ decode 04ECD0 "MOVE.W #$00B3,D0"
|@ path 04ECD0 to 04ECDA = 28 2
|@ path 04ECDA to exit = 20 1
|@ cycles 04ECE0 20
|@ decode 04ECE6 "BTST #5,$7E(A4)"
|@ cycles 04ECE6 16
|@ cycles 04ECEC 10 t
|@ cycles 04ECEC 8 n
|@ decode 04ECEE "MOVE.W #$153B,D0"
|@ path 04ECEE to exit = 28 2
|@ cycles 04ECF8 20
|@ decode 04ECFE "SUBQ.W #1,$A4(A4)"
|@ cycles 04ECFE 16
|@ path 04ED02 n to exit = 32 2
|@ cycles 04ED02 10 t
|@ inside 04ED00 04ECFE
|@ decode 04ED00 "ORI.L #$6F000072,-(A4)"
|@ cycles 04ED00 30
|@ path 04ED00 to exit = 50 2
|@ inside 04ED08 04ED06
|@ decode 04ED08 "ORI.B #$14,D0"
|@ path 04ED08 to exit = 28 2
|@ inside 04ED0A 04ED06
|@ decode 04ED0A "ROXR.B #5,D4"
|@ path 04ED0A to exit = 36 2
|@ path 04ED0C to exit = 20 1
|@ cycles 04ED12 12
|@ path 04ED16 t to 04ED1E = 10 1
|@ path 04ED16 n to 04ED1E = 24 2
|@ decode 04ED1E "SUBQ.B #1,$AE(A4)"
|@ cycles 04ED1E 16
|@ decode 04ED22 "BPL.W $04ED3E"
|@ cycles 04ED22 10 t
|@ decode 04ED26 "LEA $03FD02.L,A6"
|@ path 04ED22 n to exit = 56 5
|@ inside 04ED20 04ED1E
|@ decode 04ED20 "ORI.L #$6A00001A,$4DF9(A6)"
|@ cycles 04ED20 32
|@ decode 04ED28 "ORI.B #$02,D3"
|@ path 04ED20 to exit = 72 5
|@ decode 04ED38 "MOVE.B #$03,$AE(A4)"
|@ cycles 04ED38 16
|@ decode 04ED3E "TST.B $BA(A4)"
|@ cycles 04ED3E 12
|@ decode 04ED42 "BGT.S $04ED48"
|@ path 04ED42 n to exit = 24 2
|@ cycles 04ED42 10 t
|@ chosen 04ED43 1 : where the two counts after the first return lie in the room before $04ED5C (three words no code gives)

        .section .at_04ED48,"ax"
at_04ED48:
        subq.b  #1,182(%a4)
        .word   0x6f04                          | ble.s $04ED52
        rts
        .section .at_04ED52,"ax"
at_04ED52:
        subq.b  #1,186(%a4)
        .word   0x6e04                          | bgt.s $04ED5C
        rts
        .section .at_04ED5C,"ax"
at_04ED5C:
        lea     0x3fc1e.l,%a6                   | hover_burst_task_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04ED6E:
        move.b  #0x04,182(%a4)
        rts
at_04ED76:                                      | the hover ends
        move.w  #0x153b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04ED80:
        clr.l   68(%a4)
        action_change 0x00b4
at_04ED94:
        move.l  #0x0004ed9a,(%a4)
at_04ED9A:                                      | the descent
        jsr     0xefce.l                        | gravity_step
at_04EDA0:
        tst.l   %d0
        ble.w   at_04EDC0
        jsr     0xea14.l                        | update_fighter_object
at_04EDAC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04EDB2:
        end_check
at_04EDC0:                                      | landed
        jsr     0x71aec.l                       | queue_object_type_sound
at_04EDC6:
        clear_ten_motion_longs
        action_change 0x00b5
at_04EDFE:
        jmp     0x458fe.l                       | finish_animation_then_reset
|@ decode 04ED48 "SUBQ.B #1,$B6(A4)"
|@ cycles 04ED48 16
|@ decode 04ED4C "BLE.S $04ED52"
|@ path 04ED4C n to exit = 24 2
|@ cycles 04ED4C 10 t
|@ decode 04ED52 "SUBQ.B #1,$BA(A4)"
|@ cycles 04ED52 16
|@ decode 04ED56 "BGT.S $04ED5C"
|@ path 04ED56 n to exit = 24 2
|@ cycles 04ED56 10 t
|@ decode 04ED5C "LEA $03FC1E.L,A6"
|@ path 04ED5C to exit = 44 4
|@ decode 04ED6E "MOVE.B #$04,$B6(A4)"
|@ path 04ED6E to exit = 32 2
|@ decode 04ED76 "MOVE.W #$153B,D0"
|@ path 04ED76 to exit = 28 2
|@ decode 04ED80 "CLR.L $44(A4)"
|@ cycles 04ED80 24
|@ decode 04ED84 "MOVE.W #$00B4,D0"
|@ path 04ED84 to 04ED8E = 28 2
|@ path 04ED8E to exit = 20 1
|@ cycles 04ED94 20
|@ path 04ED9A to exit = 20 1
|@ cycles 04EDA0 4
|@ path 04EDA2 n to exit = 32 2
|@ cycles 04EDA2 10 t
|@ path 04EDAC to exit = 20 1
|@ path 04EDB2 t to exit = 38 3
|@ path 04EDB2 n to exit = 52 4
|@ decode 04EDC0 "JSR $071AEC.L"
|@ path 04EDC0 to exit = 20 1
|@ path 04EDC6 to 04EDEE = 240 10
|@ decode 04EDEE "MOVE.W #$00B5,D0"
|@ path 04EDEE to 04EDF8 = 28 2
|@ path 04EDF8 to exit = 20 1
|@ decode 04EDFE "JMP $0458FE.L"
|@ cycles 04EDFE 12
|@ chosen 04ED48 8 : the same
|@ chosen 04ED52 8 : the same

|@ chosen 04EC02 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04EC26 1 ignored : the unused high byte of the bit number word
|@ chosen 04ECC2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04ECCC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04ECE8 1 ignored : the unused high byte of the bit number word
|@ chosen 04ED1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04ED3A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04ED70 1 ignored : the unused high byte of the byte immediate word
