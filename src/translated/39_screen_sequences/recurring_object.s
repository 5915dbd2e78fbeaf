| The recurring object of the mode-1 sequence (priority $8001, parent = the sequence task). It
| claims slot $C8 and shows itself three times, when the sequence's seq_phase reaches $0105
| (action $0186), $0201 ($0187) and $0203 ($0188); each appearance starts sequence 5 on $C8 with
| the palette $00C8 and, after its hold, sequence 5 with $000E. After the third it removes itself.
| Task block: countdown +22, object_flags +127, recurring_action +128; the parent's seq_phase +132.
| Services: claim_palette_slot $072EFE, start_palette_sequence $072EBE, init_object_from_record
| $0121C0, set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE,
| remove_task $001326.

        .section .at_01D9D2,"ax"
at_01D9D2:                                      | recurring_object_start
        move.w  #0xc8,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_01D9E0:
        move.w  #0x0186,%d0
        move.w  %d0,128(%a4)                    | recurring_action
        lea     0x1db98-0x1d9ea(%pc),%a0        | init record
        jsr     0x121c0.l                       | init_object_from_record
at_01D9F2:
        move.l  #0x1d9fa,(%a4)                  | recurring_object_wait_0105
        rts
at_01D9FA:                                      | recurring_object_wait_0105
        movea.w 10(%a4),%a3                     | the sequence task
        adda.l  #0x100000,%a3
        cmpi.w  #0x0105,132(%a3)                | seq_phase
        beq.w   at_01DA10
        rts                                     | hidden until then
at_01DA10:
        move.w  128(%a4),%d0                    | first action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DA20:
        move.w  #0xc8,%d0
        move.w  #0xc8,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01DA32:
        move.l  #0x1da38,(%a4)                  | recurring_object_wait_0106, tested now
at_01DA38:                                      | recurring_object_wait_0106
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0x0106,132(%a3)
        bne.w   at_01DA8C
        move.w  #60,22(%a4)                     | countdown
        move.l  #0x1da58,(%a4)                  | recurring_object_hold_1, stepped now
at_01DA58:                                      | recurring_object_hold_1
        subq.w  #1,22(%a4)
        bcc.w   at_01DA8C
        move.w  #0xc8,%d0
        move.w  #0x0e,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01DA72:
        move.l  #0x1da78,(%a4)                  | recurring_object_wait_0201, tested now
at_01DA78:                                      | recurring_object_wait_0201
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0x0201,132(%a3)
        beq.w   at_01DA9A
at_01DA8C:                                      | tail A
        jsr     0xe9f8.l                        | update_object
at_01DA92:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DA98:
        rts
at_01DA9A:
        move.w  128(%a4),%d0
        addq.w  #1,%d0                          | second action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DAAC:
        move.w  #0xc8,%d0
        move.w  #0xc8,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01DABE:
        move.w  #180,22(%a4)                    | countdown
        move.l  #0x1dacc,(%a4)                  | recurring_object_hold_2
        rts
at_01DACC:                                      | recurring_object_hold_2
        subq.w  #1,22(%a4)
        bcc.w   at_01DB00
        move.w  #30,22(%a4)                     | countdown
        move.w  #0xc8,%d0
        move.w  #0x0e,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01DAEC:
        move.l  #0x1daf2,(%a4)                  | recurring_object_fade_2, stepped now
at_01DAF2:                                      | recurring_object_fade_2
        subq.w  #1,22(%a4)
        bcc.w   at_01DB00
        move.l  #0x1db0e,(%a4)                  | recurring_object_wait_0203
at_01DB00:                                      | tail B
        jsr     0xe9f8.l                        | update_object
at_01DB06:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DB0C:
        rts
at_01DB0E:                                      | recurring_object_wait_0203
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0x0203,132(%a3)
        beq.w   at_01DB24
        rts                                     | hidden until then
at_01DB24:
        move.w  128(%a4),%d0
        addq.w  #2,%d0                          | third action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DB36:
        move.w  #0xc8,%d0
        move.w  #0xc8,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01DB48:
        move.w  #140,22(%a4)                    | countdown
        move.l  #0x1db54,(%a4)                  | recurring_object_hold_3, stepped now
at_01DB54:                                      | recurring_object_hold_3
        subq.w  #1,22(%a4)
        bcc.w   at_01DB82
        move.w  #0xc8,%d0
        move.w  #0x0e,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01DB6E:
        move.w  #30,22(%a4)                     | countdown
        move.l  #0x1db7a,(%a4)                  | recurring_object_fade_3, stepped now
at_01DB7A:                                      | recurring_object_fade_3
        subq.w  #1,22(%a4)
|@ inside 01DB7C 01DB7A
|@ decode 01DB7C "ORI.B #$00,(A6)"
        bcs.w   at_01DB90
|@ decode 01DB80 "ORI.B #$B9,(A0)"
at_01DB82:                                      | tail C
        jsr     0xe9f8.l                        | update_object
|@ decode 01DB84 "ORI.B #$F8,D0"
at_01DB88:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DB8E:
        rts
at_01DB90:
        move.l  #0x1326,(%a4)                   | remove_task: the object ends
        rts
|@ words 01DB7A 536C 0016
|@ words 01DB7E 6500 0010
|@ words 01DB82 4EB9 0000 E9F8
|@ words 01DB88 4EB9 0000 24EE
|@ chosen 01D9FA 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01DA0A 6 : the phase test's exit: BEQ.W over the RTS (BEQ.S over the RTS and an unused word is as long)
|@ chosen 01DA38 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01DA58 8 : the countdown step and its branch: SUBQ.W with BCC.W (SUBI.W #1 with BCC.S is as long and leaves the same flags)
|@ chosen 01DA78 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01DACC 8 : the countdown step and its branch: SUBQ.W with BCC.W (SUBI.W #1 with BCC.S is as long and leaves the same flags)
|@ chosen 01DAF2 8 : the countdown step and its branch: SUBQ.W with BCC.W (SUBI.W #1 with BCC.S is as long and leaves the same flags)
|@ chosen 01DB0E 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01DB1E 6 : the phase test's exit: BEQ.W over the RTS (BEQ.S over the RTS and an unused word is as long)
|@ chosen 01DB54 8 : the countdown step and its branch: SUBQ.W with BCC.W (SUBI.W #1 with BCC.S is as long and leaves the same flags)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01DA16 1 ignored : the unused high byte of the bit number word
|@ chosen 01DAA2 1 ignored : the unused high byte of the bit number word
|@ chosen 01DB2C 1 ignored : the unused high byte of the bit number word
