| Counted-hit holds and the voice pick by the hit count. Each pass the hold handlers watch the
| holder's flag byte +106: bit 4 releases (reaction code + 1, entry and move cleared, a state
| timer, a release action and the timed release code), bit 3 is a hit (sound $1E38, a voice by
| the hit count, the pose of a word table, the hit counted, a mark effect task, the bit cleared
| in the holder). The voice pick takes a random index 0-15 into one of two word tables of sound
| codes by the selector byte of the hit count: 0 no voice, 1 the first table, 2 and up the second.
| Task block: handler +0, pos_x +32, facing_flags +88, facing_saved +89, side_flags +112,
| object_flags +127, facing_to_related +132, facing_hold +133, player_1_object +148, hit count
| +167, state_timer +174, move_step +182, attack_flags/reaction_state +202, reaction_code +233,
| reaction_entry +251, reaction_move +254; the holder's flag byte +106 and link_state +140.
| Tables: voice selectors $03CC2C, $03CC34, $03CC44; voices $03CC8C, $03CCAC; poses $03CADA,
| $03CC0E.
| Services: random_byte $072E80, queue_sound_command $075302, create_task $00126E,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, set_object_action $00E9DC,
| reset_actor_links $06061E, move_player_event_byte $037D84, get_target_player_entry $068F4A,
| queue_type_sound_word $0703A2, queue_random_reaction_sound $071172.

        .section .at_03CA4E,"ax"
at_03CA4E:                                      | counted_hit_hold_handler_1e2
        movea.l 148(%a4),%a3                    | the holder
        btst    #4,106(%a3)                     | released?
        bne.w   at_03CAAA
        btst    #3,106(%a3)                     | a hit frame?
        beq.w   at_03CA9C
        move.w  #0x1e38,%d0
        jsr     0x75302.l                       | queue_sound_command
at_03CA70:
        lea     0x3cc34-0x3ca72(%pc),%a0        | voice selectors
        .word   0x6100, (0x3cc54-0x3ca76)&0xffff | bsr.w queue_voice_for_hit_count
at_03CA78:
        addq.b  #1,167(%a4)                     | one more hit
        lea     0x3e962.l,%a6                   | mark_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03CA8E:
        lea     0x3cada-0x3ca90(%pc),%a0        | the poses, by the count after the hit
        .word   0x6100, (0x3c762-0x3ca94)&0xffff | bsr.w start_action_from_table
at_03CA96:
        bclr    #3,106(%a3)                     | the hit frame is taken
at_03CA9C:
        jsr     0xea14.l                        | update_fighter_object
at_03CAA2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CAA8:
        rts
at_03CAAA:
        move.w  #0x1a13,%d0                     | released
        jsr     0x75302.l                       | queue_sound_command
at_03CAB4:
        addq.b  #1,233(%a4)                     | reaction code + 1
        clr.b   251(%a4)
        clr.w   254(%a4)
        | runs on into the eleven-pass head at $03CAC0 (state timer 11, action $01E2)
|@ words 03CA4E 266C 0094 082B 0004 006A 6600 0050 082B 0003 006A 6700 0038 303C 1E38 4EB9 0007 5302
|@ words 03CA70 41FA 01C2 6100 01DE 522C 00A7 4DF9 0003 E962 3E3C 6000 2C0C 4EB9 0000 126E
|@ words 03CA8E 41FA 004A 6100 FCCE 08AB 0003 006A 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03CAAA 303C 1A13 4EB9 0007 5302 522C 00E9 422C 00FB 426C 00FE
|@ decode 03CA70 "LEA $1C2(PC),A0"                 | $03CC34
|@ decode 03CA74 "BSR.W $03CC54" 18
|@ decode 03CA8E "LEA $4A(PC),A0"                  | $03CADA
|@ decode 03CA92 "BSR.W $03C762" 18
|@ cycles 03CA4E 16
|@ cycles 03CA52 16
|@ cycles 03CA58 10 t
|@ cycles 03CA58 12 n
|@ cycles 03CA5C 16
|@ cycles 03CA62 10 t
|@ cycles 03CA62 12 n
|@ cycles 03CA66 8
|@ cycles 03CA70 8
|@ cycles 03CA78 16
|@ cycles 03CA7C 12
|@ cycles 03CA82 8
|@ cycles 03CA86 4
|@ cycles 03CA8E 8
|@ cycles 03CA96 20
|@ cycles 03CAA8 16
|@ cycles 03CAAA 8
|@ cycles 03CAB4 16
|@ cycles 03CAB8 16
|@ cycles 03CABC 16
|@ path 03CA4E t to exit = 70 5
|@ path 03CA4E n t to exit = 90 6
|@ path 03CA4E n n to exit = 100 7
|@ path 03CA70 to exit = 26 2
|@ path 03CA78 to exit = 60 5
|@ path 03CA8E to exit = 26 2
|@ path 03CA96 to exit = 40 2
|@ path 03CAA8 to exit = 16 1
|@ path 03CAB4 to exit = 112 7

        .section .at_03CAEC,"ax"
at_03CAEC:                                      | counted_hit_hold_1c4
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
at_03CAF4:
        .word   0x6600, (0x3c066-0x3caf6)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03CAFE:
        jsr     0x37d84.l                       | move_player_event_byte
at_03CB04:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03CB0A:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        move.l  #8,202(%a4)                     | reaction state 8
        move.w  32(%a3),32(%a4)                 | beside the holder
        move.w  #0xffd8,%d0                     | -40
        tst.b   88(%a4)
        beq.w   at_03CB3E
        neg.w   %d0                             | +40
at_03CB3E:
        add.w   %d0,32(%a4)
        clr.b   167(%a4)                        | hit count 0
        move.b  #3,182(%a4)                     | move step 3
        lea     0x3cc0e-0x3cb4e(%pc),%a0        | the poses
        .word   0x6100, (0x3c762-0x3cb52)&0xffff | bsr.w start_action_from_table
at_03CB54:
        addq.b  #1,167(%a4)                     | hit count 1
        move.l  #0x3cb78,(%a4)                  | counted_hit_hold_handler_1c4
        jsr     0x703a2.l                       | queue_type_sound_word
at_03CB64:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03CB6A:
        jsr     0xea14.l                        | update_fighter_object
at_03CB70:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CB76:
        rts
|@ words 03CAEC 266C 0094 4A2B 008C 6600 F570 4EB9 0006 061E 4EB9 0003 7D84 4EB9 0006 8F4A
|@ words 03CB0A 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059 297C 0000 0008 00CA
|@ words 03CB2A 396B 0020 0020 303C FFD8 4A2C 0058 6700 0004 4440 D16C 0020 422C 00A7 197C 0003 00B6
|@ words 03CB4C 41FA 00C0 6100 FC10 522C 00A7 28BC 0003 CB78 4EB9 0007 03A2 4EB9 0007 1172
|@ words 03CB6A 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03CAF4 "BNE.W $03C066"
|@ decode 03CB4C "LEA $C0(PC),A0"                  | $03CC0E
|@ decode 03CB50 "BSR.W $03C762" 18
|@ cycles 03CAEC 16
|@ cycles 03CAF0 12
|@ cycles 03CAF4 10 t
|@ cycles 03CAF4 12 n
|@ cycles 03CB0A 20
|@ cycles 03CB10 16
|@ cycles 03CB16 20
|@ cycles 03CB1C 20
|@ cycles 03CB22 24
|@ cycles 03CB2A 20
|@ cycles 03CB30 8
|@ cycles 03CB34 12
|@ cycles 03CB38 10 t
|@ cycles 03CB38 12 n
|@ cycles 03CB3C 4
|@ cycles 03CB3E 16
|@ cycles 03CB42 16
|@ cycles 03CB46 16
|@ cycles 03CB4C 8
|@ cycles 03CB54 16
|@ cycles 03CB58 20
|@ path 03CAEC t to 03C066 = 38 3
|@ path 03CAEC n to exit = 60 4
|@ path 03CAF4 t to 03C066 = 10 1
|@ path 03CAF4 n to exit = 32 2
|@ path 03CAFE to exit = 20 1
|@ path 03CB04 to exit = 20 1
|@ path 03CB0A t to exit = 224 14
|@ path 03CB0A n to exit = 230 15
|@ path 03CB54 to exit = 56 3
|@ path 03CB76 to exit = 16 1

at_03CB78:                                      | counted_hit_hold_handler_1c4
        movea.l 148(%a4),%a3                    | the holder
        btst    #4,106(%a3)                     | released?
        bne.w   at_03CBD4
        btst    #3,106(%a3)                     | a hit frame?
        beq.w   at_03CBC6
        move.w  #0x1e38,%d0
        jsr     0x75302.l                       | queue_sound_command
at_03CB9A:
        lea     0x3cc44-0x3cb9c(%pc),%a0        | voice selectors
        .word   0x6100, (0x3cc54-0x3cba0)&0xffff | bsr.w queue_voice_for_hit_count
at_03CBA2:
        lea     0x3cc0e-0x3cba4(%pc),%a0        | the poses, by the count before the hit
        .word   0x6100, (0x3c762-0x3cba8)&0xffff | bsr.w start_action_from_table
at_03CBAA:
        addq.b  #1,167(%a4)                     | one more hit
        lea     0x3e962.l,%a6                   | mark_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03CBC0:
        bclr    #3,106(%a3)                     | the hit frame is taken
at_03CBC6:
        jsr     0xea14.l                        | update_fighter_object
at_03CBCC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CBD2:
        rts
at_03CBD4:
        addq.b  #1,233(%a4)                     | released: reaction code + 1
        clr.b   251(%a4)
        clr.w   254(%a4)
        move.b  #10,174(%a4)                    | state timer 10
        move.b  112(%a4),182(%a4)               | move step := side flags
        clr.b   112(%a4)
        move.w  #0x1abb,%d0
        jsr     0x75302.l                       | queue_sound_command
at_03CBFA:
        move.w  #0x1c4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03CC0A:
        .word   0x6000, (0x3c5a2-0x3cc0c)&0xffff | bra.w the timed release code
|@ words 03CB78 266C 0094 082B 0004 006A 6600 0050 082B 0003 006A 6700 0038 303C 1E38 4EB9 0007 5302
|@ words 03CB9A 41FA 00A8 6100 00B4 41FA 006A 6100 FBBA 522C 00A7 4DF9 0003 E962 3E3C 6000 2C0C
|@ words 03CBBA 4EB9 0000 126E 08AB 0003 006A 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03CBD4 522C 00E9 422C 00FB 426C 00FE 197C 000A 00AE 196C 0070 00B6 422C 0070 303C 1ABB
|@ words 03CBF4 4EB9 0007 5302 303C 01C4 08EC 0006 007F 4EB9 0000 E9DC 6000 F996
|@ decode 03CB9A "LEA $A8(PC),A0"                  | $03CC44
|@ decode 03CB9E "BSR.W $03CC54" 18
|@ decode 03CBA2 "LEA $6A(PC),A0"                  | $03CC0E
|@ decode 03CBA6 "BSR.W $03C762" 18
|@ decode 03CC0A "BRA.W $03C5A2" 10
|@ cycles 03CB78 16
|@ cycles 03CB7C 16
|@ cycles 03CB82 10 t
|@ cycles 03CB82 12 n
|@ cycles 03CB86 16
|@ cycles 03CB8C 10 t
|@ cycles 03CB8C 12 n
|@ cycles 03CB90 8
|@ cycles 03CBAA 16
|@ cycles 03CBAE 12
|@ cycles 03CBC0 20
|@ cycles 03CBD4 16
|@ cycles 03CBD8 16
|@ cycles 03CBDC 16
|@ cycles 03CBE0 16
|@ cycles 03CBE6 20
|@ cycles 03CBEC 16
|@ cycles 03CBF0 8
|@ cycles 03CBFA 8
|@ cycles 03CBFE 20
|@ path 03CB78 t to exit = 170 11
|@ path 03CB78 n t to exit = 90 6
|@ path 03CB78 n n to exit = 100 7
|@ path 03CB9A to exit = 26 2
|@ path 03CBA2 to exit = 26 2
|@ path 03CBAA to exit = 60 5
|@ path 03CBC0 to exit = 40 2
|@ path 03CBD2 to exit = 16 1
|@ path 03CBFA to exit = 48 3
|@ path 03CC0A to exit = 54 3
        | $03CC0E-$03CC53: the pose and voice selector tables, ROM data

        .section .at_03CC54,"ax"
at_03CC54:                                      | queue_voice_for_hit_count
        jsr     0x72e80.l                       | random_byte
at_03CC5A:
        andi.w  #15,%d0
        add.w   %d0,%d0                         | a random word of 16
        lea     0x3cc8c-0x3cc62(%pc),%a1        | the first voices
        moveq   #0,%d1
        move.b  167(%a4),%d1                    | the hit count
        adda.l  %d1,%a0
        move.b  (%a0),%d1                       | its selector
        .word   0x6604                          | bne.s $03CC74 past the RTS and the word after it
        rts                                     | 0: no voice
        | $03CC72: a word that no path runs, left unplaced

        .section .at_03CC74,"ax"
at_03CC74:
        cmpi.b  #1,%d1
        beq.w   at_03CC80
        lea     0x3ccac-0x3cc7e(%pc),%a1        | 2 and up: the second voices
at_03CC80:
        adda.l  %d0,%a1
        move.w  (%a1),%d0
        jsr     0x75302.l                       | queue_sound_command
at_03CC8A:
        rts
|@ words 03CC54 4EB9 0007 2E80 0240 000F D040 43FA 002A 7200 122C 00A7 D1C1 1210 6604 4E75
|@ words 03CC74 0C01 0001 6700 0006 43FA 002E D3C0 3011 4EB9 0007 5302 4E75
|@ decode 03CC6E "BNE.S $03CC74"
|@ decode 03CC60 "LEA $2A(PC),A1"                  | $03CC8C
|@ decode 03CC7C "LEA $2E(PC),A1"                  | $03CCAC
|@ cycles 03CC5A 8
|@ cycles 03CC5E 4
|@ cycles 03CC60 8
|@ cycles 03CC64 4
|@ cycles 03CC66 12
|@ cycles 03CC6A 6
|@ cycles 03CC6C 8
|@ cycles 03CC6E 10 t
|@ cycles 03CC6E 8 n
|@ cycles 03CC70 16
|@ cycles 03CC74 8
|@ cycles 03CC78 10 t
|@ cycles 03CC78 12 n
|@ cycles 03CC7C 8
|@ cycles 03CC80 6
|@ cycles 03CC82 8
|@ cycles 03CC8A 16
|@ chosen 03CC6F 1 : the BNE.S past the RTS and the word after it, which puts the return point of the voice's call at $03CC8A
|@ path 03CC54 to exit = 20 1
|@ path 03CC5A n to exit = 74 9
|@ path 03CC5A t t to exit = 112 13
|@ path 03CC5A t n to exit = 122 14
|@ path 03CC8A to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03CA54 1 ignored : the unused high byte of the bit number word
|@ chosen 03CA5E 1 ignored : the unused high byte of the bit number word
|@ chosen 03CA98 1 ignored : the unused high byte of the bit number word
|@ chosen 03CB12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CB48 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CB7E 1 ignored : the unused high byte of the bit number word
|@ chosen 03CB88 1 ignored : the unused high byte of the bit number word
|@ chosen 03CBC2 1 ignored : the unused high byte of the bit number word
|@ chosen 03CBE2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CC00 1 ignored : the unused high byte of the bit number word
|@ chosen 03CC76 1 ignored : the unused high byte of the byte immediate word
