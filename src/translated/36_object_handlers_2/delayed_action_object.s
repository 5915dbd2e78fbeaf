| Selector-dependent delayed-action object. Made from the init record at $0178F2; with
| flow_selector 1 it shows action $0002 for 480 frames, then action $0001 until that animation
| ends, then action $0003 for good; with any other selector it shows action $0003 at once. Every
| set-up falls into the next handler, so each frame, the constructor's included, is drawn.
| The last word of the init record before it ($0080 at $017720) opens an ORI.L over the
| constructor's LEA when entered there.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_017720,"ax"
at_017720:                                      | delayed_action_cycle: last word of the record at $017714
        .word   0x0080
|@ words 017720 0080
|@ decode 017720 "ORI.L #$41FA01CE,D0"

        .section .at_017722,"ax"
at_017722:                                      | delayed_action_constructor
        lea     0x178f2-0x17724(%pc),%a0        | its init record
at_017726:
        jsr     0x121c0-0x17728(%pc)            | init_object_from_record
at_01772A:
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector, read only here
at_017730:
        .word   0x6600, 0x0062                  | bne.w the final set-up at $017794
        move.w  #2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017744:
        move.w  #480,22(%a4)                    | countdown: action $0002 for 480 frames
        move.l  #0x17750,(%a4)                  | delayed_action_countdown_handler, run at once
at_017750:                                      | delayed_action_countdown_handler
        subq.w  #1,22(%a4)
at_017754:
        .word   0x6500, 0x0010                  | bcs.w decremented from 0: action $0001 at $017766
        jsr     0xe9f8.l                        | update_object
at_01775E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017764:
        rts
at_017766:
        move.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017776:
        move.l  #0x1777c,(%a4)                  | delayed_action_wait_end_handler, run at once
at_01777C:                                      | delayed_action_wait_end_handler
        btst    #7,126(%a4)                     | has action $0001 ended?
at_017782:
        .word   0x6600, 0x0010                  | bne.w the final set-up at $017794
        jsr     0xe9f8.l                        | update_object
at_01778C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017792:
        rts
at_017794:
        move.w  #3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0177A4:
        move.l  #0x177aa,(%a4)                  | delayed_action_final_handler, run at once
at_0177AA:                                      | delayed_action_final_handler
        jsr     0xe9f8.l                        | update_object
at_0177B0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0177B6:
        rts
|@ words 017722 41FA 01CE
|@ decode 017722 "LEA $1CE(PC),A0"
|@ decode 017726 "JSR -$5568(PC)"
|@ words 01772A 0C6D 0001 D62C 6600 0062 303C 0002 08EC 0006 007F 4EB9 0000 E9DC
|@ words 017744 397C 01E0 0016 28BC 0001 7750
|@ words 017750 536C 0016 6500 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 017766 303C 0001 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 777C
|@ words 01777C 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 017794 303C 0003 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 77AA
|@ words 0177AA 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ decode 017730 "BNE.W $017794"
|@ decode 017754 "BCS.W $017766"
|@ decode 017782 "BNE.W $017794"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01773A 1 ignored : the unused high byte of the bit number word
|@ chosen 01776C 1 ignored : the unused high byte of the bit number word
|@ chosen 01777E 1 ignored : the unused high byte of the bit number word
|@ chosen 01779A 1 ignored : the unused high byte of the bit number word
