| Scene 36's three cued actors, one shape with three sets of constants: each plays its first
| action until its parent's step word +128 equals its cue, then its second action; it is updated
| and shown in every pass.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_0266B4,"ax"
at_0266B4:                                      | scene_36_cued_actor_1
        lea     0x26748-0x266b6(%pc),%a0 |=       its record
        jsr     0x121c0.l                       | init_object_from_record
at_0266BE:
        move.w  #0x1b3,%d0                     | the first action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0266CE:
        move.l  #0x266d4,(%a4)                 | scene_36_cued_actor_1_wait, run now
at_0266D4:                                      | scene_36_cued_actor_1_wait
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        cmpi.w  #3,128(%a3)                   | the cue
        bne.w   at_0266FE |=
        move.w  #0x25a,%d0                     | the second action
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0266F8:
        move.l  #0x266fe,(%a4)                 | scene_36_cued_actor_1_show, run now
at_0266FE:                                      | scene_36_cued_actor_1_show
        jsr     0xe9f8.l                        | update_object
at_026704:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02670A:
        rts

        .section .at_0268A2,"ax"
at_0268A2:                                      | scene_36_cued_actor_2
        lea     0x2696e-0x268a4(%pc),%a0 |=       its record
        jsr     0x121c0.l                       | init_object_from_record
at_0268AC:
        move.w  #0xfe,%d0                     | the first action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0268BC:
        move.l  #0x268c2,(%a4)                 | scene_36_cued_actor_2_wait, run now
at_0268C2:                                      | scene_36_cued_actor_2_wait
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        cmpi.w  #6,128(%a3)                   | the cue
        bne.w   at_0268EC |=
        move.w  #0xff,%d0                     | the second action
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0268E6:
        move.l  #0x268ec,(%a4)                 | scene_36_cued_actor_2_show, run now
at_0268EC:                                      | scene_36_cued_actor_2_show
        jsr     0xe9f8.l                        | update_object
at_0268F2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0268F8:
        rts
at_0268FA:                                      | scene_36_cued_actor_3
        lea     0x2697c-0x268fc(%pc),%a0 |=       its record
        jsr     0x121c0.l                       | init_object_from_record
at_026904:
        move.w  #0x100,%d0                     | the first action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_026914:
        move.l  #0x2691a,(%a4)                 | scene_36_cued_actor_3_wait, run now
at_02691A:                                      | scene_36_cued_actor_3_wait
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        cmpi.w  #6,128(%a3)                   | the cue
        bne.w   at_026944 |=
        move.w  #0x101,%d0                     | the second action
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02693E:
        move.l  #0x26944,(%a4)                 | scene_36_cued_actor_3_show, run now
at_026944:                                      | scene_36_cued_actor_3_show
        jsr     0xe9f8.l                        | update_object
at_02694A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_026950:
        rts
|@ inside 0266E2 0266DE
|@ decode 0266E2 "ORI.L #$66000018,D0"
|@ inside 026700 0266FE
|@ decode 026700 "ORI.B #$F8,D0"
|@ inside 026706 026704
|@ decode 026706 "ORI.B #$EE,D0"
|@ words 0266B4 41FA 0092 4EB9 0001 21C0 303C 01B3 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 66D4 366C 000A
|@ words 0266D8 D7FC 0010 0000 0C6B 0003 0080 6600 0018 303C 025A 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002
|@ words 0266FC 66FE 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0268A2 41FA 00CA 4EB9 0001 21C0 303C 00FE 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 68C2 366C 000A
|@ words 0268C6 D7FC 0010 0000 0C6B 0006 0080 6600 0018 303C 00FF 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002
|@ words 0268EA 68EC 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 41FA 0080 4EB9 0001 21C0 303C 0100 08EC 0006 007F
|@ words 02690E 4EB9 0000 E9DC 28BC 0002 691A 366C 000A D7FC 0010 0000 0C6B 0006 0080 6600 0018 303C 0101
|@ words 026932 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 6944 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0266C4 1 ignored : the unused high byte of the bit number word
|@ chosen 0266EE 1 ignored : the unused high byte of the bit number word
|@ chosen 0268B2 1 ignored : the unused high byte of the bit number word
|@ chosen 0268DC 1 ignored : the unused high byte of the bit number word
|@ chosen 02690A 1 ignored : the unused high byte of the bit number word
|@ chosen 026934 1 ignored : the unused high byte of the bit number word
