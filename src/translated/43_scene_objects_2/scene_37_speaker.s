| Scene 37's speaker and its talk overlay. The speaker (action $00D6) waits for its controller's
| step 2, starts the fighter's message of set 1, creates the overlay (priority $8120, itself as
| parent) and steps the message every pass, keeping the step's D7 in its +130; at the end of the
| message it stores $FFFE in the controller's +130. The overlay plays $00D7 while the speaker's
| +130 is 1, is hidden while it waits, and removes itself when its action ends after the message.
| Both use the record $026FDA; the message numbers are at $0271DA.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, create_task $00126E, start_fighter_scene_message $02590A,
| step_screen_message $022B1E; remove_task $001326.

        .section .at_026ED8,"ax"
at_026ED8:                                      | scene_37_speaker_init
        lea     0x26fda-0x26eda(%pc),%a0        | the record
        jsr     0x121c0.l                       | init_object_from_record
at_026EE2:
        move.w  #0xd6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_026EF2:
        move.l  #0x26efa,(%a4)                  | scene_37_speaker_wait, next pass
        rts
at_026EFA:                                      | scene_37_speaker_wait
        movea.w 10(%a4),%a3                     | the controller
        adda.l  #0x100000,%a3
at_026F04:
        cmpi.w  #2,128(%a3)
at_026F0A:
        bne.s   at_026F56 |=
        lea     0x271da.l,%a0                   | the message numbers
        moveq   #1,%d6
        .word   0x6100, (0x2590a-0x26f16)&0xffff | bsr.w start_fighter_scene_message
at_026F18:
        lea     0x26f64-0x26f1a(%pc),%a6        | scene_37_talk_overlay
        nop
        move.w  #0x8120,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026F2A:
        move.l  #0x26f30,(%a4)                  | scene_37_speaker_talk, run now
at_026F30:                                      | scene_37_speaker_talk
        jsr     0x22b1e.l                       | step_screen_message
at_026F36:
        move.w  %d7,130(%a4)                    | the message status
        tst.w   %d0
        bpl.w   at_026F56 |=
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfffe,130(%a3)                | the message has ended
        move.l  #0x26f56,(%a4)                  | scene_37_speaker_shown, run now
at_026F56:                                      | scene_37_speaker_shown
        jsr     0xe9f8.l                        | update_object
at_026F5C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_026F62:
        rts
at_026F64:                                      | scene_37_talk_overlay_init
        lea     0x26fda-0x26f66(%pc),%a0
at_026F68:
        jsr     0x121c0.l
at_026F6E:
        move.l  #0x26f74,(%a4)                  | scene_37_talk_overlay_wait, run now
at_026F74:                                      | scene_37_talk_overlay_wait
        movea.w 10(%a4),%a3                     | the speaker
        adda.l  #0x100000,%a3
        cmpi.w  #1,130(%a3)                     | typing
        beq.s   overlay_play
        rts
overlay_play:
        move.w  #0xd7,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_026F98:
        move.l  #0x26f9e,(%a4)                  | scene_37_talk_overlay_play, run now
at_026F9E:                                      | scene_37_talk_overlay_play
        jsr     0xe9f8.l
at_026FA4:
        jsr     0x24ee.l
at_026FAA:
        btst    #7,126(%a4)                     | the action has ended
        bne.s   overlay_action_ended
        rts
overlay_action_ended:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xffff,130(%a3)                | the message has ended
        bne.w   overlay_again
        move.l  #0x1326,(%a4)                   | remove_task
        rts
overlay_again:
        move.l  #0x26f74,(%a4)                  | back to waiting
        rts
|@ inside 026F00 026EFE
|@ decode 026F00 "ORI.B #$00,(A0)"
|@ words 026ED8 41FA 0100 4EB9 0001 21C0 303C 00D6 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 6EFA 4E75 366C
|@ words 026EFC 000A D7FC 0010 0000 0C6B 0002 0080 664A 41F9 0002 71DA 7C01 6100 E9F4 4DFA 004A 4E71 3E3C
|@ words 026F20 8120 2C0C 4EB9 0000 126E 28BC 0002 6F30 4EB9 0002 2B1E 3947 0082 4A40 6A00 0018 366C 000A
|@ words 026F44 D7FC 0010 0000 377C FFFE 0082 28BC 0002 6F56 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 41FA 0074
|@ words 026F68 4EB9 0001 21C0 28BC 0002 6F74 366C 000A D7FC 0010 0000 0C6B 0001 0082 6702 4E75 303C 00D7
|@ words 026F8C 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 6F9E 4EB9 0000 E9F8 4EB9 0000 24EE 082C 0007 007E
|@ words 026FB0 6602 4E75 366C 000A D7FC 0010 0000 0C6B FFFF 0082 6600 000A 28BC 0000 1326 4E75 28BC 0002
|@ words 026FD4 6F74 4E75
|@ chosen 026F0C 6 : the form of the address load
|@ chosen 026F14 10 : BSR.W for the call, the form of the address load, a NOP as the filler
|@ chosen 026F84 2 : the branch and its form
|@ chosen 026FB0 2 : the branch and its form
|@ chosen 026FC4 4 : the branch and its form
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 026EE8 1 ignored : the unused high byte of the bit number word
|@ chosen 026F8E 1 ignored : the unused high byte of the bit number word
|@ chosen 026FAC 1 ignored : the unused high byte of the bit number word
