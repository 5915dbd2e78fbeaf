| Play-once animations: the ten one-shot stage animations of the show set, the handler of the
| owner-placed effect with the last steps of its constructor, and the variant that draws the
| final pass before it ends. Each stores remove_task once the action's script has ended.

|@ inside 018000 017FFE
|@ decode 018000 "ORI.B #$7F,D6"

        .section .at_018020,"ax"
at_018020:                                      | owner-placed effect: height from the owner
        move.l  40(%a3),40(%a4)                 | height
        addi.w  #32,40(%a4)                     | 32 pixels above the owner
        move.l  #0x18032,(%a4)                  | owner_placed_effect_handler, run at once
at_018032:                                      | owner_placed_effect_handler
        btst    #7,126(%a4)                     | anim_flags: the script has ended
        bne.w   at_01804A
        jsr     0xe9f8.l                        | update_object
at_018042:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018048:
        rts
at_01804A:
        move.l  #0x1326,(%a4)                   | remove_task, nothing drawn
        rts
|@ words 018020 296b 0028 0028
|@ words 018026 066c 0020 0028
|@ words 01802C 28bc 0001 8032
|@ words 018032 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ inside 018024 018020
|@ decode 018024 "ORI.B #$6C,32(A0)"
|@ decode 01802A "ORI.B #$BC,1(A0)"
|@ decode 018030 "OR.B $2C(A2,D0.L),D0"
|@ decode 018034 "ORI.B #$7E,D7"
|@ decode 018038 "BNE.W $01804A"
|@ chosen 01803A 2 : the BNE.W's displacement to the effect's own store of remove_task just below its RTS
|@ chosen 01804A 8 : whole-long store of remove_task and RTS, which fill the bytes up to the record at $018052

        .section .at_018378,"ax"
at_018378:                                      | oneshot_anim_1_init
        lea     0x187c8-0x1837a(%pc),%a0        | init record 1
        jsr     0x121c0-0x1837e(%pc)            | init_object_from_record
at_018380:
        move.w  #0xc1,%d0                       | the one-shot action
at_018384:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018390:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 01838A 4eb9 0000 e9dc

        .section .at_018398,"ax"
at_018398:                                      | oneshot_anim_2_init
        lea     0x187d6-0x1839a(%pc),%a0        | init record 2
        jsr     0x121c0-0x1839e(%pc)            | init_object_from_record
at_0183A0:
        move.w  #0xc1,%d0                       | the one-shot action
at_0183A4:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0183B0:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 0183AA 4eb9 0000 e9dc

        .section .at_0183B8,"ax"
at_0183B8:                                      | oneshot_anim_3_init
        lea     0x187e4-0x183ba(%pc),%a0        | init record 3
        jsr     0x121c0-0x183be(%pc)            | init_object_from_record
at_0183C0:
        move.w  #0xc1,%d0                       | the one-shot action
at_0183C4:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0183D0:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 0183CA 4eb9 0000 e9dc

        .section .at_0183D8,"ax"
at_0183D8:                                      | oneshot_anim_4_init
        lea     0x187f2-0x183da(%pc),%a0        | init record 4
        jsr     0x121c0-0x183de(%pc)            | init_object_from_record
at_0183E0:
        move.w  #0xc1,%d0                       | the one-shot action
at_0183E4:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0183F0:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 0183EA 4eb9 0000 e9dc

        .section .at_0183F8,"ax"
at_0183F8:                                      | oneshot_anim_5_init
        lea     0x18800-0x183fa(%pc),%a0        | init record 5
        jsr     0x121c0-0x183fe(%pc)            | init_object_from_record
at_018400:
        move.w  #0xc1,%d0                       | the one-shot action
at_018404:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018410:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 01840A 4eb9 0000 e9dc

        .section .at_018418,"ax"
at_018418:                                      | oneshot_anim_6_init
        lea     0x1880e-0x1841a(%pc),%a0        | init record 6
        jsr     0x121c0-0x1841e(%pc)            | init_object_from_record
at_018420:
        move.w  #0xc1,%d0                       | the one-shot action
at_018424:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018430:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 01842A 4eb9 0000 e9dc

        .section .at_018438,"ax"
at_018438:                                      | oneshot_anim_7_init
        lea     0x1881c-0x1843a(%pc),%a0        | init record 7
        jsr     0x121c0-0x1843e(%pc)            | init_object_from_record
at_018440:
        move.w  #0xc1,%d0                       | the one-shot action
at_018444:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018450:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 01844A 4eb9 0000 e9dc

        .section .at_018458,"ax"
at_018458:                                      | oneshot_anim_8_init
        lea     0x1882a-0x1845a(%pc),%a0        | init record 8
        jsr     0x121c0-0x1845e(%pc)            | init_object_from_record
at_018460:
        move.w  #0xc1,%d0                       | the one-shot action
at_018464:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018470:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 01846A 4eb9 0000 e9dc

        .section .at_018478,"ax"
at_018478:                                      | oneshot_anim_9_init
        lea     0x18838-0x1847a(%pc),%a0        | init record 9
        jsr     0x121c0-0x1847e(%pc)            | init_object_from_record
at_018480:
        move.w  #0xc1,%d0                       | the one-shot action
at_018484:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018490:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 01848A 4eb9 0000 e9dc

        .section .at_018498,"ax"
at_018498:                                      | oneshot_anim_10_init
        lea     0x18846-0x1849a(%pc),%a0        | init record 10
        jsr     0x121c0-0x1849e(%pc)            | init_object_from_record
at_0184A0:
        move.w  #0xc1,%d0                       | the one-shot action
at_0184A4:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0184B0:
        move.l  #0x184b8,(%a4)                  | oneshot_anim_handler from the next pass
        rts
|@ words 0184AA 4eb9 0000 e9dc

|@ words 0183FC 4eba 9dc2
|@ inside 0183FE 0183FC
|@ decode 0183FE "SUBA.L D2,A6"

        .section .at_0184B8,"ax"
at_0184B8:                                      | oneshot_anim_handler
        btst    #7,126(%a4)                     | anim_flags: the script has ended
        bne.w   at_0187C0                       | the shared store of remove_task
        jsr     0xe9f8.l                        | update_object
at_0184C8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0184CE:
        rts
|@ chosen 0184BE 2 : the BNE.W's displacement to the shared store of remove_task at $0187C0 (the BTST and BNE.W are the code of owner_placed_effect_handler)

        .section .at_0187A8,"ax"
at_0187A8:                                      | anim_then_end_handler
        jsr     0xe9f8.l                        | update_object
at_0187AE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0187B4:
        btst    #7,126(%a4)                     | anim_flags: ended on this pass
        bne.w   at_0187C0
        rts
at_0187C0:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 0187A8 4eb9 0000 e9f8
|@ words 0187AE 4eb9 0000 24ee
|@ chosen 0187B4 20 : BTST of bit 7, BNE.W over an RTS to the store of remove_task and its RTS, which fill the bytes up to the records at $0187C8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 018386 1 ignored : the unused high byte of the bit number word
|@ chosen 0183A6 1 ignored : the unused high byte of the bit number word
|@ chosen 0183C6 1 ignored : the unused high byte of the bit number word
|@ chosen 0183E6 1 ignored : the unused high byte of the bit number word
|@ chosen 018406 1 ignored : the unused high byte of the bit number word
|@ chosen 018426 1 ignored : the unused high byte of the bit number word
|@ chosen 018446 1 ignored : the unused high byte of the bit number word
|@ chosen 018466 1 ignored : the unused high byte of the bit number word
|@ chosen 018486 1 ignored : the unused high byte of the bit number word
|@ chosen 0184A6 1 ignored : the unused high byte of the bit number word
|@ chosen 0184BA 1 ignored : the unused high byte of the bit number word
