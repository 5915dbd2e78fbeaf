| Stage-1 pieces of the mode-1 sequence that start at phase $0102, children of the sequence
| task (or, for the follower piece, of drift object B). They read the sequence task's seq_phase
| (+132) through their parent link.
| - rising piece: waits for $0102, climbs right and up for 100 passes, brakes over 32 passes to
|   rest; byte +112 steps through the 8 table bytes at $01DE60 (first after 102 calls, then
|   every 7). Its own words: +128 display_step_delay, +130 display_step_index.
| - follower piece: waits for the grandparent's $0102, then sits on its parent's position and
|   replays action $16C.
| - diving pieces A and B: hidden for 120 passes, then grow while diving left and down, and end
|   once below their height limit.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE; remove_task $001326 as a handler.

| Last steps of drift_follower ($01DD50, drift_objects.s), which runs into them: display, return.
        .section .at_01DD72,"ax"
at_01DD72:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DD78:
        rts
|@ words 01DD5A 396B 0020 0020 396B 0024 0024 396B 0028 0028

at_01DD7A:                                      | rising_piece_start
        lea     0x1e018-0x1dd7c(%pc),%a0        | the rising piece's record
        jsr     0x121c0.l                       | init_object_from_record
at_01DD84:
        move.w  #0x144,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DD94:
        clr.b   112(%a4)                        | table byte
        move.w  #102,128(%a4)                   | display_step_delay
        clr.w   130(%a4)                        | display_step_index
        move.l  #0x1dda8,(%a4)                  | rising_piece_wait, tested now
at_01DDA8:                                      | rising_piece_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the sequence task
        cmpi.w  #0x0102,132(%a3)                | seq_phase
        beq.w   at_01DDBE
        rts                                     | hidden until then
at_01DDBE:
        move.w  #100,22(%a4)                    | countdown of the climb
        move.l  #0x10800,52(%a4)                | vel_x +1.03125
        move.l  #0x8000,60(%a4)                 | vel_height +0.5
        move.l  #0x1ddda,(%a4)                  | rising_piece_climb, stepped now
at_01DDDA:                                      | rising_piece_climb
        subq.w  #1,22(%a4)
        bcc.w   at_01DE06                       | still climbing: table step and draw
        move.w  #32,22(%a4)                     | countdown of the braking
        move.l  #0x1ddee,(%a4)                  | rising_piece_slow, stepped now
at_01DDEE:                                      | rising_piece_slow
        subq.w  #1,22(%a4)
        bcs.w   at_01DE18                       | braking done
        subi.l  #0x840,52(%a4)                  | 1/32 of the starting velocities
        subi.l  #0x400,60(%a4)
at_01DE06:
        jsr     at_01DE38(%pc)                  | advance_display_byte
|@ decode 01DE06 "JSR $30(PC)" 18               | $01DE38
at_01DE0A:
        jsr     0xe9f8.l                        | update_object
at_01DE10:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DE16:
        rts
at_01DE18:
        clr.l   52(%a4)
        clr.l   60(%a4)
        move.l  #0x1de26,(%a4)                  | rising_piece_idle
at_01DE26:                                      | rising_piece_idle
        jsr     at_01DE38(%pc)                  | advance_display_byte
at_01DE2A:
        jsr     0xe9f8.l                        | update_object
at_01DE30:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DE36:
        rts
|@ decode 01DD7A "LEA $29C(PC),A0"
|@ decode 01DDB8 "BEQ.W $01DDBE"
|@ decode 01DDDE "BCC.W $01DE06"
|@ decode 01DDF2 "BCS.W $01DE18"
|@ decode 01DE26 "JSR $10(PC)" 18               | $01DE38
|@ words 01DE2A 4EB9 0000 E9F8
|@ inside 01DE2C 01DE2A
|@ decode 01DE2C "ORI.B #$F8,D0"

at_01DE38:                                      | advance_display_byte
        cmpi.w  #8,130(%a4)                     | all 8 steps made?
        beq.w   at_01DE5E
        subq.w  #1,128(%a4)
        bcc.w   at_01DE5E                       | not yet
        move.w  #6,128(%a4)                     | every 7th call from now on
        addq.w  #1,130(%a4)
        move.w  130(%a4),%d0
        move.b  6(%pc,%d0.w),112(%a4)           | the table at $01DE60, indexed 1 to 8
at_01DE5E:
        rts
|@ decode 01DE58 "MOVE.B $6(PC,D0.W),$70(A4)"

        .section .at_01DE6A,"ax"
at_01DE6A:                                      | follower_piece_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | drift object B
        movea.w 10(%a3),%a3
        adda.l  #0x100000,%a3                   | its parent, the sequence task
        cmpi.w  #0x0102,132(%a3)                | seq_phase
        beq.w   at_01DE8A
        rts                                     | hidden until then
at_01DE8A:
        lea     0x1e00a-0x1de8c(%pc),%a0        | the follower's record
        jsr     0x121c0.l                       | init_object_from_record
at_01DE94:                                      | follower_piece_loop
        move.w  #0x16c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DEA4:
        move.l  #0x1deaa,(%a4)                  | follower_piece_track, run now
at_01DEAA:                                      | follower_piece_track
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | drift object B
        move.l  32(%a3),32(%a4)
        move.l  36(%a3),36(%a4)
        move.l  40(%a3),40(%a4)
        jsr     0xe9f8.l                        | update_object
at_01DECC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DED2:
        btst    #7,126(%a4)                     | animation ended?
        beq.s   at_01DEE0
        move.l  #0x1de94,(%a4)                  | restart the action next pass
at_01DEE0:
        rts
|@ decode 01DE84 "BEQ.W $01DE8A"
|@ decode 01DE8A "LEA $17E(PC),A0"

| A handler store of remove_task followed by its RTS; the code before it is not reached here.
        .section .at_01DEFA,"ax"
at_01DEFA:
        move.l  #0x1326,(%a4)                   | remove_task
at_01DF00:                                      | remove_self_return
        rts
|@ words 01DEFA 28BC 0000 1326 4E75
|@ inside 01DEFE 01DEFA
|@ decode 01DEFE "MOVE.B -(A6),-(A1)"

at_01DF02:                                      | diving_piece_a_start
        lea     0x1e026-0x1df04(%pc),%a0        | the diving pieces' record
        jsr     0x121c0.l                       | init_object_from_record
at_01DF0C:
        move.w  #0x16b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DF1C:
        move.l  #0xffe90000,52(%a4)             | vel_x -23.0
        move.l  #0xffef0000,60(%a4)             | vel_height -17.0
        move.w  #120,22(%a4)                    | hidden for 120 passes
        move.l  #0x1df38,(%a4)                  | diving_piece_a_wait, stepped now
at_01DF38:                                      | diving_piece_a_wait
        subq.w  #1,22(%a4)
        bcs.s   at_01DF42
        rts
        .section .at_01DF42,"ax"
at_01DF42:
        move.l  #0x1df48,(%a4)                  | diving_piece_a_grow, run now
at_01DF48:                                      | diving_piece_a_grow
        addi.w  #31,114(%a4)                    | scale
        cmpi.w  #0x100,114(%a4)
        blt.w   at_01DF64
        move.w  #0xff,114(%a4)                  | full size
        move.l  #0x1df64,(%a4)                  | diving_piece_a_dive
at_01DF64:                                      | diving_piece_a_dive
        tst.l   40(%a4)                         | height
        ble.w   at_01DFF4                       | at or below 0: end
        jsr     0xe9f8.l                        | update_object
at_01DF72:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DF78:
        rts
at_01DF7A:                                      | diving_piece_b_start
        lea     0x1e026-0x1df7c(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01DF84:
        move.w  #0x16a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DF94:
        move.l  #0xffeb8e39,52(%a4)             | vel_x -20.44444
        move.l  #0xfff0e38f,60(%a4)             | vel_height -15.11110
        move.w  #120,22(%a4)
        move.l  #0x1dfb0,(%a4)                  | diving_piece_b_wait, stepped now
at_01DFB0:                                      | diving_piece_b_wait
        subq.w  #1,22(%a4)
        bcs.s   at_01DFBA
        rts
        .section .at_01DFBA,"ax"
at_01DFBA:
        move.l  #0x1dfc0,(%a4)                  | diving_piece_b_grow, run now
at_01DFC0:                                      | diving_piece_b_grow
        addi.w  #7,114(%a4)
        cmpi.w  #0x100,114(%a4)
        blt.w   at_01DFDC
        move.w  #0xff,114(%a4)
        move.l  #0x1dfdc,(%a4)                  | diving_piece_b_dive
at_01DFDC:                                      | diving_piece_b_dive
        cmpi.w  #0xff80,40(%a4)                 | height word above -128?
        ble.w   at_01DFF4
        jsr     0xe9f8.l                        | update_object
at_01DFEC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DFF2:
        rts
at_01DFF4:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ decode 01DF02 "LEA $122(PC),A0"
|@ words 01DF06 4EB9 0001 21C0
|@ inside 01DF08 01DF06
|@ decode 01DF08 "ORI.B #$C0,D1"
|@ words 01DF32 28BC 0001 DF38 536C 0016
|@ inside 01DF36 01DF32
|@ decode 01DF36 "ADD.B D7,$536C.W"
|@ inside 01DF3A 01DF38
|@ decode 01DF3A "ORI.B #$04,(A6)"
|@ decode 01DF3C "BCS.S $01DF42"
|@ decode 01DF3E "RTS"
|@ decode 01DF54 "BLT.W $01DF64"
|@ decode 01DF68 "BLE.W $01DFF4"
|@ decode 01DF7A "LEA $AA(PC),A0"
|@ decode 01DFB6 "RTS"
|@ decode 01DFCC "BLT.W $01DFDC"
|@ decode 01DFE2 "BLE.W $01DFF4"
|@ words 01DFF4 28BC 0000 1326 4E75
|@ inside 01DFF6 01DFF4
|@ decode 01DFF6 "ORI.B #$26,D0"

| The init records at $01E018 and $01E026 taken as instructions. Their words are fixed by what
| they do as code; the high bytes of the ORI.B immediates are not used as code.
        .section .at_01E018,"ax"
at_01E018:                                      | rising_record_decode
        .word   0x0011, 0x0008                  | ori.b #$08,(a1)
        .word   0x0010, 0x0090                  | ori.b #$90,(a0)
        .word   0x0080, 0x0011, 0x01ff          | ori.l #$001101ff,d0
at_01E026:                                      | diving_record_decode
        .word   0x0011, 0x0070                  | ori.b #$70,(a1)
        .word   0x0000, 0x0010                  | ori.b #$10,d0
        .word   0x0020, 0x0040                  | ori.b #$40,-(a0)
        .word   0x0080                          | ori.l #$41fa013c,d0 with drifting_piece_a_start's LEA
|@ decode 01E018 "ORI.B #$08,(A1)"
|@ decode 01E01C "ORI.B #$90,(A0)"
|@ decode 01E020 "ORI.L #$001101FF,D0"
|@ decode 01E026 "ORI.B #$70,(A1)"
|@ decode 01E02A "ORI.B #$10,D0"
|@ decode 01E02E "ORI.B #$40,-(A0)"
|@ chosen 01E018 2 : ORI.B #$08 against BSET #3,(A1), as long and as fast; the ORI.B after it sets the flags again
|@ chosen 01E01B 1 : the mask $08 against the bit number 3
|@ chosen 01E02E 2 : ORI.B #$40 against BSET #6,-(A0), as long and as fast; the ORI.L after it sets the flags again
|@ chosen 01E031 1 : the mask $40 against the bit number 6
|@ decode 01E032 "ORI.L #$41FA013C,D0"
|@ decode 01E038 "JSR $121C0.L"
|@ chosen 01DD94 2 : CLR.B of the table byte (SF.B is as long)
|@ chosen 01DE38 32 : word branches to the shared RTS with ADDQ for the index (short branches with ADDI fill the same bytes up to the decoded table read)
|@ chosen 01DED8 10 : a short BEQ over the restart's handler store and the RTS; nothing after them is stated
|@ chosen 01DEFA 4 : the store of remove_task into the handler as MOVE.L #,(A4), whose low word is the MOVE.B at $01DEFE
|@ chosen 01DFB5 1 : the short BCS jumps the word after the RTS, as piece A's decoded one does
|@ chosen 01DFBA 6 : piece B's grow handler store after that word (a long (0,A4) store right after the RTS would reach $01DFC0 as well)
|@ chosen 01E01A 1 ignored : high byte of an ORI.B immediate
|@ chosen 01E01E 1 ignored : high byte of an ORI.B immediate
|@ chosen 01E028 1 ignored : high byte of an ORI.B immediate
|@ chosen 01E02C 1 ignored : high byte of an ORI.B immediate
|@ chosen 01E030 1 ignored : high byte of an ORI.B immediate
|@ chosen 01DDDA 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01DDEE 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01DD8A 1 ignored : the unused high byte of the bit number word
|@ chosen 01DE9A 1 ignored : the unused high byte of the bit number word
|@ chosen 01DED4 1 ignored : the unused high byte of the bit number word
|@ chosen 01DF12 1 ignored : the unused high byte of the bit number word
|@ chosen 01DF8A 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01DDA8 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01DE6A 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01DEAA 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
