| Drifting hold with a timed end: after the shake wait the fighter drifts (secondary velocity
| -1.75, acceleration -0.125, both set by the facing) in pose $013B for up to 60 passes. Each
| pass the holder's release bit (bit 4 of +106) wins: the type's sound, a reaction sound, the
| reaction code advanced, the actor routines, and another shake wait of 8 passes (10 when the
| attack data has none of the bits $00AA0000) before action $0150; when the count borrows first,
| action $0150 starts at once. Both go on to the $0150 launch at $03D290.
| Task block: handler +0, object_flags +127, input_counter +164, state_timer +174,
| attack_data +198, reaction_code +233, reaction_entry +251, reaction_move +254; the holder's
| flag byte +106.
| Services: set_secondary_x_velocity $0311A8, set_secondary_x_acceleration $0311B4,
| set_object_action $00E9DC, queue_type_sound_word $0703A2, queue_random_reaction_sound $071172,
| actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C, set_task_handler
| $0012E8, update_fighter_object $00EA14, add_object_to_hit_list $031120.

|@ inside 03D1AC 03D1AA
|@ decode 03D1AC "ORI.B #$2C,D3" 8
|@ path 03D1AC to exit = 40 3

        .section .at_03D1CA,"ax"
at_03D1CA:                                      | drift_hold_13b
        move.l  #-0x1c000,%d0                   | -1.75
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_03D1D6:
        move.l  #-0x2000,%d0                    | -0.125
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_03D1E2:
        move.w  #0x13b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D1F2:
        move.w  #60,164(%a4)                    | passes of the drift
        move.l  #0x3d1fe,(%a4)
at_03D1FE:                                      | drift_hold_13b_handler
        movea.l 148(%a4),%a3                    | the holder
        btst    #4,106(%a3)                     | released?
        bne.w   at_03D222
        subq.w  #1,164(%a4)                     | the countdown, as the launch's code has it
|@ words 03D1CA 203C FFFE 4000 4EB9 0003 11A8 203C FFFF E000 4EB9 0003 11B4
|@ words 03D1E2 303C 013B 08EC 0006 007F 4EB9 0000 E9DC 397C 003C 00A4 28BC 0003 D1FE
|@ words 03D1FE 266C 0094 082B 0004 006A 6600 0018 536C 00A4
|@ cycles 03D1CA 12
|@ cycles 03D1D6 12
|@ cycles 03D1E2 8
|@ cycles 03D1E6 20
|@ cycles 03D1F2 16
|@ cycles 03D1F8 20
|@ cycles 03D1FE 16
|@ cycles 03D202 16
|@ cycles 03D208 10 t
|@ cycles 03D208 12 n
|@ path 03D1CA to exit = 32 2
|@ path 03D1D6 to exit = 32 2
|@ path 03D1E2 to exit = 48 3
|@ path 03D1FE t to exit = 62 4
|@ path 03D1FE n t to exit = 118 8
|@ path 03D1FE n n to exit = 92 6

        .section .at_03D222,"ax"
at_03D222:
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D228:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03D22E:
        addq.b  #1,233(%a4)                     | reaction code + 1
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03D240:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03D246:
        move.b  #8,174(%a4)
        move.l  198(%a4),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_03D260
        move.b  #10,174(%a4)                    | none of the bits: a longer shake
at_03D260:
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3d280,%d1                    | then action $0150
        jsr     0x12e8.l                        | set_task_handler
at_03D272:
        jsr     0xea14.l                        | update_fighter_object
at_03D278:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D27E:
        rts
|@ words 03D222 4EB9 0007 03A2 4EB9 0007 1172 522C 00E9 422C 00FB 426C 00FE 4EB9 0006 2B8A
|@ words 03D240 4EB9 0006 2E4C 197C 0008 00AE 2E2C 00C6 0287 00AA 0000 6600 0008 197C 000A 00AE
|@ words 03D260 203C 0003 C62C 223C 0003 D280 4EB9 0000 12E8 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03D22E 16
|@ cycles 03D232 16
|@ cycles 03D236 16
|@ cycles 03D246 16
|@ cycles 03D24C 16
|@ cycles 03D250 14
|@ cycles 03D256 10 t
|@ cycles 03D256 12 n
|@ cycles 03D25A 16
|@ cycles 03D260 12
|@ cycles 03D266 12
|@ path 03D22E to exit = 68 4
|@ path 03D246 t to exit = 100 7
|@ path 03D246 n to exit = 118 8
|@ path 03D27E to exit = 16 1
|@ path 03D280 to exit = 48 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D1E8 1 ignored : the unused high byte of the bit number word
|@ chosen 03D204 1 ignored : the unused high byte of the bit number word
|@ chosen 03D248 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D25C 1 ignored : the unused high byte of the byte immediate word
