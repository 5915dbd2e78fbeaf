| The two sequences that record 1's selector jumps to: triple_action_sequence ($043D20) waits for
| the running animation's end, plays action $1BE three times and $1BF once; effect_action_sequence
| ($043DB8) plays $1BE once, then creates falling_effect_a ($0416F8) and plays $1BF, queueing sound
| $18C8 at each of its cues. Both end through routine_list_end ($043BFA).
| Task block: handler +0, action +96, action_flags +110, anim_flags +126, object_flags +127,
| routine_list_timer +167. Services: set_object_action $00E9DC, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, create_task $00126E, queue_sound_command $075302.

        .section .at_043D20,"ax"
at_043D20:                                      | triple_action_sequence
        move.l  #0x43d26,(%a4)
at_043D26:                                      | triple_sequence_wait
        btst    #7,126(%a4)
        beq.w   at_043D4C
        move.w  #0x1be,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043D40:
        move.b  #2,167(%a4)
        move.l  #0x43d5a,(%a4)
at_043D4C:
        jsr     0xea14.l
at_043D52:
        jsr     0x31120.l
at_043D58:
        rts
at_043D5A:                                      | triple_sequence_repeat
        btst    #7,126(%a4)
        beq.w   at_043D7C
        subq.b  #1,167(%a4)
        blt.w   at_043D8A
        move.w  96(%a4),%d0                     | restart $1BE
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043D7C:
        jsr     0xea14.l
at_043D82:
        jsr     0x31120.l
at_043D88:
        rts
at_043D8A:
        move.w  #0x1bf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043D9A:
        move.l  #0x43da0,(%a4)
at_043DA0:                                      | triple_sequence_last
        btst    #7,126(%a4)
        .word   0x6600, (0x43bfa-0x43da8)&0xffff | bne.w routine_list_end
        jsr     0xea14.l
at_043DB0:
        jsr     0x31120.l
at_043DB6:
        rts
|@ decode 043DA6 "BNE.W $043BFA"
|@ chosen 043D20 152 : the sequence written from the steps

at_043DB8:                                      | effect_action_sequence
        move.l  #0x43dbe,(%a4)
at_043DBE:                                      | effect_sequence_wait
        btst    #7,126(%a4)
        beq.w   at_043DDE
        move.w  #0x1be,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043DD8:
        move.l  #0x43dec,(%a4)
at_043DDE:
        jsr     0xea14.l
at_043DE4:
        jsr     0x31120.l
at_043DEA:
        rts
at_043DEC:                                      | effect_sequence_spawn
        btst    #7,126(%a4)
        bne.w   at_043E04
        jsr     0xea14.l
at_043DFC:
        jsr     0x31120.l
at_043E02:
        rts
at_043E04:
        movea.l #0x416f8,%a6                    | falling_effect_a
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_043E16:
        move.w  #0x1bf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043E26:
        move.l  #0x43e2c,(%a4)
at_043E2C:                                      | effect_sequence_last
        btst    #7,126(%a4)
        .word   0x6600, (0x43bfa-0x43e34)&0xffff | bne.w routine_list_end
        bclr    #0,110(%a4)                     | sound cue
at_043E3C:
        beq.w   at_043E4A
        move.w  #0x18c8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_043E4A:
        jsr     0xea14.l
at_043E50:
        jsr     0x31120.l
at_043E56:
        rts
|@ decode 043E32 "BNE.W $043BFA"
|@ chosen 043DB8 160 : the sequence written from the steps
