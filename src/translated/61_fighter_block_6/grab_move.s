| The grab: lookup_type_byte by the hit code of the object at +148 must give zero, else the frame
| only updates. The start (bit 5 of +206, attack data $00080000, hit code $4E) hands the object
| at +148 over to held_by_grab_handler and starts action $BA. The hold (sound $1CCE on bit 0 of
| +110) hands the object at +152 over to $04EF70 at the end of its animation. Two throw phases
| of 60 frames (actions $BB and $BC, sound $1A27 on bit 0 of +110), ended early by +160 = 3 and
| +160 = 0; then the type's sound, attack bits $80000000, action $BD and
| finish_animation_then_reset.
| Task block: handler +0, +110, +126, +127, +148, +152, +160, +164, +168, +169, +180, +206; +12
| of the objects at +148 and +152; the +148 object's +180.
| Services: lookup_type_byte $044F3A, reset_fighter_action $045628, set_attack_data $031196,
| set_object_action $00E9DC, queue_sound_command $075302, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, queue_object_type_sound $071AEC, set_attack_pointer $031186,
| finish_animation_then_reset $0458FE.

        .include "block_6_steps.inc"

| The phase's sound when the animation set bit 0 of +110 (the bit cleared).
        .macro  sound_on_bit_0 code, after
        bclr    #0,110(%a4)
        beq.w   \after
        move.w  #\code,%d0
        jsr     0x75302.l                       | queue_sound_command
        .endm

        .section .at_04EE04,"ax"
at_04EE04:                                      | may the grab start?
        movea.l 148(%a4),%a3
        moveq   #0,%d0
at_04EE0A:
        move.b  180(%a3),%d0                    | its hit code
        jsr     0x44f3a.l                       | lookup_type_byte
at_04EE14:
        bne.w   at_04EE9C
        jsr     0x45628.l                       | reset_fighter_action
at_04EE1E:
        bset    #5,206(%a4)
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04EE30:
        move.b  #0x4e,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        movea.l 148(%a4),%a3
        hand_over 0x0003d294                    | held_by_grab_handler
        action_change 0x00ba
at_04EE60:
        move.l  #0x0004ee66,(%a4)
at_04EE66:                                      | the hold
        btst    #7,126(%a4)
at_04EE6C:
        beq.w   at_04EE88
        movea.l 152(%a4),%a3
        hand_over 0x0004ef70                    | the attached object's grab handlers
        move.l  #0x0004eeaa,(%a4)
at_04EE88:
        sound_on_bit_0 0x1cce, at_04EE9C
at_04EE9C:
        jsr     0xea14.l                        | update_fighter_object
at_04EEA2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04EEA8:
        rts
at_04EEAA:                                      | the first throw phase
        move.w  #0x003c,164(%a4)                | 60 frames
        action_change 0x00bb
at_04EEC0:
        move.l  #0x0004eec6,(%a4)
at_04EEC6:
        sound_on_bit_0 0x1a27, at_04EEDA
at_04EEDA:
        subq.w  #1,164(%a4)
        bcs.w   at_04EEFA
        cmpi.b  #3,160(%a4)
        beq.w   at_04EEFA
        jsr     0xea14.l                        | update_fighter_object
at_04EEF2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04EEF8:
        rts
at_04EEFA:                                      | the second throw phase
        move.w  #0x003c,164(%a4)                | 60 frames
        action_change 0x00bc
at_04EF10:
        move.l  #0x0004ef16,(%a4)
at_04EF16:
        sound_on_bit_0 0x1a27, at_04EF2A
at_04EF2A:
        subq.w  #1,164(%a4)
        bcs.w   at_04EF48
        tst.b   160(%a4)
        beq.w   at_04EF48
        jsr     0xea14.l                        | update_fighter_object
at_04EF40:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04EF46:
        rts
at_04EF48:                                      | the throw ends
        jsr     0x71aec.l                       | queue_object_type_sound
at_04EF4E:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04EF5A:
        action_change 0x00bd
at_04EF6A:
        jmp     0x458fe.l                       | finish_animation_then_reset
|@ decode 04EE04 "MOVEA.L $94(A4),A3"
|@ path 04EE04 to 04EE0A = 20 2
|@ decode 04EE0A "MOVE.B $B4(A3),D0"
|@ cycles 04EE0A 12
|@ decode 04EE0E "JSR $044F3A.L"
|@ path 04EE0E to exit = 20 1
|@ path 04EE14 t to exit = 30 2
|@ path 04EE14 n to exit = 32 2
|@ decode 04EE1E "BSET #5,$CE(A4)"
|@ cycles 04EE1E 20
|@ decode 04EE24 "MOVE.L #$00080000,D7"
|@ path 04EE24 to exit = 32 2
|@ decode 04EE30 "MOVE.B #$4E,$B4(A4)"
|@ cycles 04EE30 16
|@ decode 04EE36 "CLR.B $A9(A4)"
|@ cycles 04EE36 16
|@ decode 04EE3A "CLR.B $A8(A4)"
|@ cycles 04EE3A 16
|@ decode 04EE3E "MOVEA.L $94(A4),A3"
|@ cycles 04EE3E 16
|@ decode 04EE42 "MOVE.L #$0003D294,$C(A3)"
|@ cycles 04EE42 24
|@ decode 04EE4A "BSET #7,$C(A3)"
|@ cycles 04EE4A 20
|@ decode 04EE50 "MOVE.W #$00BA,D0"
|@ path 04EE50 to 04EE5A = 28 2
|@ path 04EE5A to exit = 20 1
|@ decode 04EE60 "MOVE.L #$0004EE66,(A4)"
|@ cycles 04EE60 20
|@ decode 04EE66 "BTST #7,$7E(A4)"
|@ cycles 04EE66 16
|@ cycles 04EE6C 10 t
|@ cycles 04EE6C 12 n
|@ decode 04EE70 "MOVEA.L $98(A4),A3"
|@ cycles 04EE70 16
|@ decode 04EE74 "MOVE.L #$0004EF70,$C(A3)"
|@ cycles 04EE74 24
|@ cycles 04EE7C 20
|@ decode 04EE82 "MOVE.L #$0004EEAA,(A4)"
|@ cycles 04EE82 20
|@ decode 04EE88 "BCLR #0,$6E(A4)"
|@ cycles 04EE88 20
|@ cycles 04EE8E 10 t
|@ path 04EE8E n to exit = 40 3
|@ decode 04EE92 "MOVE.W #$1CCE,D0"
|@ path 04EE9C to exit = 20 1
|@ path 04EEA2 to exit = 20 1
|@ path 04EEA8 to exit = 16 1
|@ decode 04EEAA "MOVE.W #$003C,$A4(A4)"
|@ cycles 04EEAA 16
|@ decode 04EEB0 "MOVE.W #$00BB,D0"
|@ path 04EEB0 to 04EEBA = 28 2
|@ path 04EEBA to exit = 20 1
|@ cycles 04EEC0 20
|@ cycles 04EEC6 20
|@ decode 04EED0 "MOVE.W #$1A27,D0"
|@ path 04EECC n to exit = 40 3
|@ cycles 04EECC 10 t
|@ decode 04EEDA "SUBQ.W #1,$A4(A4)"
|@ cycles 04EEDA 16
|@ cycles 04EEDE 10 t
|@ decode 04EEE2 "CMPI.B #$03,$A0(A4)"
|@ path 04EEDE n to 04EEE8 = 28 2
|@ cycles 04EEE8 10 t
|@ path 04EEE8 n to exit = 32 2
|@ path 04EEF2 to exit = 20 1
|@ path 04EEF8 to exit = 16 1
|@ decode 04EEFA "MOVE.W #$003C,$A4(A4)"
|@ cycles 04EEFA 16
|@ decode 04EF00 "MOVE.W #$00BC,D0"
|@ path 04EF00 to 04EF0A = 28 2
|@ path 04EF0A to exit = 20 1
|@ cycles 04EF10 20
|@ cycles 04EF16 20
|@ path 04EF1C n to exit = 40 3
|@ cycles 04EF1C 10 t
|@ cycles 04EF2A 16
|@ cycles 04EF2E 10 t
|@ decode 04EF32 "TST.B $A0(A4)"
|@ path 04EF2E n to 04EF36 = 24 2
|@ cycles 04EF36 10 t
|@ path 04EF36 n to exit = 32 2
|@ path 04EF40 to exit = 20 1
|@ path 04EF46 to exit = 16 1
|@ decode 04EF48 "JSR $071AEC.L"
|@ path 04EF48 to exit = 20 1
|@ decode 04EF4E "MOVE.L #$80000000,D0"
|@ path 04EF4E to exit = 32 2
|@ decode 04EF5A "MOVE.W #$00BD,D0"
|@ path 04EF5A to 04EF64 = 28 2
|@ path 04EF64 to exit = 20 1
|@ decode 04EF6A "JMP $0458FE.L"
|@ cycles 04EF6A 12

|@ chosen 04EE20 1 ignored : the unused high byte of the bit number word
|@ chosen 04EE32 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04EE68 1 ignored : the unused high byte of the bit number word
|@ chosen 04EEE4 1 ignored : the unused high byte of the byte immediate word
