| Reaction states released at the end of the pose, installed as pending heads by fighter block 9:
| the other fighter becomes the related object and a pose starts with bit 7 ($01C8 after the
| motion is cleared, or $01CB); each pass the fighter is animated until the animation ends, then
| the reaction code (66 or 83) is set, the entry and move cleared, the type's sound queued, the
| actor routines run (the $01C8 chain also clears the motion and turns round) and the release
| code at $03E838 starts action $0193.
| Task block: handler +0, the motion longs +40 .. +220, facing_flags +88, anim_flags +126,
| object_flags +127, player_1_object +148, related_object +156, reaction_code +233,
| reaction_entry +251, reaction_move +254.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_type_sound_word $0703A2, actor_set_byte_141_from_tables $062B8A,
| actor_check_bytes_137_141 $062E4C.

        .section .at_03DB4E,"ax"
at_03DB4E:                                      | release_reaction_1c8
        clr.l   76(%a4)                         | the motion clear
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x1c8,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DB8C:
        move.l  #0x3db92,(%a4)
at_03DB92:                                      | release_reaction_1c8_handler
        btst    #7,126(%a4)                     | the pose has ended?
        beq.w   at_03DBEE
        move.b  #66,233(%a4)                    | reaction code
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x703a2.l                       | queue_type_sound_word
at_03DBB0:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03DBB6:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03DBBC:
        clr.l   76(%a4)                         | the motion clear
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        eori.b  #0x80,88(%a4)                   | turned round
        .word   0x6000, (0x3e838-0x3dbec)&0xffff | bra.w the release code
at_03DBEE:
        jsr     0xea14.l                        | update_fighter_object
at_03DBF4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DBFA:
        rts
|@ words 03DB4E 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 03DB6E 42AC 0044 42AC 0048 296C 0094 009C 303C 01C8 08EC 0007 007F 4EB9 0000 E9DC
|@ words 03DB8C 28BC 0003 DB92 082C 0007 007E 6700 0054 197C 0042 00E9 422C 00FB 426C 00FE
|@ words 03DBAA 4EB9 0007 03A2 4EB9 0006 2B8A 4EB9 0006 2E4C
|@ words 03DBBC 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 03DBDC 42AC 0044 42AC 0048 0A2C 0080 0058 6000 0C4C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DBEA "BRA.W $03E838" 10
|@ cycles 03DB4E 24
|@ cycles 03DB76 28
|@ cycles 03DB7C 8
|@ cycles 03DB80 20
|@ cycles 03DB8C 20
|@ cycles 03DB92 16
|@ cycles 03DB98 10 t
|@ cycles 03DB98 12 n
|@ cycles 03DB9C 16
|@ cycles 03DBA2 16
|@ cycles 03DBA6 16
|@ cycles 03DBBC 24
|@ cycles 03DBE4 20
|@ path 03DB4E to exit = 316 14
|@ path 03DB8C t to exit = 66 4
|@ path 03DB8C n to exit = 116 7
|@ path 03DB92 t to exit = 46 3
|@ path 03DB92 n to exit = 96 6
|@ path 03DBBC t to exit = 344 17
|@ path 03DBBC n to exit = 366 18
|@ path 03DBF4 to exit = 20 1
|@ path 03DBFA to exit = 16 1

        .section .at_03DDF2,"ax"
at_03DDF2:                                      | release_reaction_1cb
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x1cb,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DE08:
        move.l  #0x3de0e,(%a4)
|@ inside 03DE0A 03DE08
|@ decode 03DE0A "ORI.B #$0E,D3" 8
at_03DE0E:                                      | release_reaction_1cb_handler
        btst    #7,126(%a4)                     | the pose has ended?
        beq.w   at_03DE3C
        move.b  #83,233(%a4)                    | reaction code
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x703a2.l                       | queue_type_sound_word
at_03DE2C:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03DE32:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03DE38:
        .word   0x6000, (0x3e838-0x3de3a)&0xffff | bra.w the release code
at_03DE3C:
        jsr     0xea14.l                        | update_fighter_object
at_03DE42:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DE48:
        rts
|@ words 03DDF2 296C 0094 009C 303C 01CB 08EC 0007 007F 4EB9 0000 E9DC 28BC 0003 DE0E
|@ words 03DE0E 082C 0007 007E 6700 0026 197C 0053 00E9 422C 00FB 426C 00FE 4EB9 0007 03A2
|@ words 03DE2C 4EB9 0006 2B8A 4EB9 0006 2E4C 6000 09FE 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DE38 "BRA.W $03E838" 10
|@ cycles 03DDF2 28
|@ cycles 03DE08 20
|@ cycles 03DE0E 16
|@ cycles 03DE14 10 t
|@ cycles 03DE14 12 n
|@ cycles 03DE18 16
|@ path 03DDF2 to exit = 76 4
|@ path 03DE08 t to exit = 66 4
|@ path 03DE08 n to exit = 116 7
|@ path 03DE0A t to exit = 54 4
|@ path 03DE0E t to exit = 46 3
|@ path 03DE38 t to exit = 84 6
|@ path 03DE48 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03DB82 1 ignored : the unused high byte of the bit number word
|@ chosen 03DB94 1 ignored : the unused high byte of the bit number word
|@ chosen 03DB9E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DBE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DDFE 1 ignored : the unused high byte of the bit number word
|@ chosen 03DE10 1 ignored : the unused high byte of the bit number word
|@ chosen 03DE1A 1 ignored : the unused high byte of the byte immediate word
