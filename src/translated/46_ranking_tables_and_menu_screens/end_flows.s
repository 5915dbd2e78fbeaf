| The end flows of both sides in the fight display (A3 = game_globals_block $100000, A4 = the
| display's task, A5 = $108000). A side's bit of continue_pending_bits starts a continue countdown
| of ten units of 61 frames in its caption slot (skipped when its state byte is 3 or the first byte
| of game_settings is set); when it runs out, the slot is blanked and the score goes to the
| ranking: without a row the flow ends at once, with one the player enters three initials within
| 900 frames, the name shows for 120 more and the row is stored. At the end the side's state byte
| is settled and its score keeps only its low byte. Clearing the pending bit during the countdown
| drops the flow.
| Services: queue_fill_blank $001A00, queue_text $001686, queue_hex_number $00187C, the ranking
| tables at $02C1CE and $02C220 and the name entry at $02C820 and $02C8E0.

        .section .at_02DFEC,"ax"
at_02DFEC:                                      | run_side_end_flows (run_player_end_steps)
        lea     -0x8000(%a5),%a3                | game_globals_block
        tst.b   -0x7fd0(%a5)                    | end_flows_off
        .word   0x6704                          | beq.s $02DFFA
        rts

        .section .at_02DFFA,"ax"
at_02DFFA:
        bsr.w   at_02E006
at_02DFFE:
        bsr.w   at_02E158
at_02E002:
        rts

        .section .at_02E006,"ax"
at_02E006:                                      | the first side's end flow (player_1_end_step)
        moveq   #0,%d7                          | the side's countdown offset
        btst    #0,41(%a3)                     | ranking_pending_bits
        bne.w   at_02E0A2
        btst    #0,58(%a4)                     | side_flow_bits: countdown running
        bne.w   at_02E044
        btst    #0,40(%a3)                     | continue_pending_bits
        beq.w   at_02E0A0
        cmpi.b  #3,0x7db6(%a5)                  | player1_state
        beq.w   at_02E056
        tst.b   0x10fd8a.l                      | the first byte of game_settings
        bne.w   at_02E056
        bsr.w   at_02E2C4                       | the countdown's start (start_player_countdown)
at_02E03E:
        bset    #0,58(%a4)
at_02E044:
        btst    #0,40(%a3)
at_02E04A:
        beq.w   at_02E088                       | the request has gone
        bsr.w   at_02E2D0                       | one countdown frame (player_countdown_step)
at_02E052:
        bmi.w   at_02E0A0
at_02E056:
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x70c3,%d3                     | the caption slot
        jsr     0x1a00.l                        | queue_fill_blank
at_02E068:
        bclr    #0,58(%a4)
        bclr    #0,40(%a3)
        bset    #0,41(%a3)                     | on to the ranking
        bclr    #2,58(%a4)
        bclr    #4,58(%a4)
        rts
at_02E088:
        bclr    #0,58(%a4)
        bclr    #0,40(%a3)
        bclr    #2,58(%a4)
        bclr    #4,58(%a4)
at_02E0A0:
        rts
at_02E0A2:
        btst    #2,58(%a4)                     | the entry has started
        bne.w   at_02E0DE
        move.l  0x6008(%a5),%d0                 | player_1_score
        jsr     0x2c1ce.l                       | insert_ranking_entry
at_02E0B6:
        bmi.w   at_02E13A                       | no row
        jsr     0x2c820.l                       | init_name_entry_fields (init_entry_cursor)
at_02E0C0:
        move.w  #900,146(%a4)                   | entry_countdown
        move.w  #0x5e00,140(%a4)                | name_attr
        move.w  #0x6e00,142(%a4)                | name_cursor_attr
        move.b  #0,133(%a4)                    | name_player
        bset    #2,58(%a4)
at_02E0DE:
        btst    #4,58(%a4)                     | the entry is finished
        bne.w   at_02E10E
        btst    #0,41(%a3)
        beq.w   at_02E118
        move.w  #0x70c3,%d3
        bsr.w   at_02E34E                       | initials_entry_frame (name_entry_step)
at_02E0FA:
        bne.w   at_02E116
        bsr.w   at_02E3CA                       | print_initials (finish_name_entry)
at_02E102:
        bset    #4,58(%a4)
        move.w  #120,146(%a4)                   | the finished name shows
at_02E10E:
        subq.w  #1,146(%a4)
        bcs.w   at_02E118
at_02E116:
        rts
at_02E118:
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x70c3,%d3
        jsr     0x1a00.l
at_02E12A:
        move.l  0x6008(%a5),%d0
        jsr     0x2c1ce.l
at_02E134:
        jsr     0x2c220.l                       | store_ranking_entry (store_ranking_record)
at_02E13A:
        bclr    #2,58(%a4)
        bclr    #0,41(%a3)
        lea     0x7db6(%a5),%a0
        bsr.w   at_02E2AA                       | settle_player_state_byte
at_02E14E:
        andi.l  #0xff,0x6008(%a5)              | the score keeps its low byte
        rts
at_02E158:                                      | p2_end_flow_step (player_2_end_step)
        moveq   #2,%d7                          | the side's countdown offset
        btst    #1,41(%a3)                     | ranking_pending_bits
        bne.w   at_02E1F4
        btst    #1,58(%a4)                     | side_flow_bits: countdown running
        bne.w   at_02E196
        btst    #1,40(%a3)                     | continue_pending_bits
        beq.w   at_02E1F2
        cmpi.b  #3,0x7db7(%a5)                  | player2_state
        beq.w   at_02E1A8
        tst.b   0x10fd8a.l                      | the first byte of game_settings
        bne.w   at_02E1A8
        bsr.w   at_02E2C4                       | the countdown's start (start_player_countdown)
at_02E190:
        bset    #1,58(%a4)
at_02E196:
        btst    #1,40(%a3)
at_02E19C:
        beq.w   at_02E1DA                       | the request has gone
        bsr.w   at_02E2D0                       | one countdown frame (player_countdown_step)
at_02E1A4:
        bmi.w   at_02E1F2
at_02E1A8:
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x72c3,%d3                     | the caption slot
        jsr     0x1a00.l                        | queue_fill_blank
at_02E1BA:
        bclr    #1,58(%a4)
        bclr    #1,40(%a3)
        bset    #1,41(%a3)                     | on to the ranking
        bclr    #3,58(%a4)
        bclr    #5,58(%a4)
        rts
at_02E1DA:
        bclr    #1,58(%a4)
        bclr    #1,40(%a3)
        bclr    #3,58(%a4)
        bclr    #5,58(%a4)
at_02E1F2:
        rts
at_02E1F4:
        btst    #3,58(%a4)                     | the entry has started
        bne.w   at_02E230
        move.l  0x600c(%a5),%d0                 | player_2_score
        jsr     0x2c1ce.l                       | insert_ranking_entry
at_02E208:
        bmi.w   at_02E28C                       | no row
        jsr     0x2c820.l                       | init_name_entry_fields (init_entry_cursor)
at_02E212:
        move.w  #900,146(%a4)                   | entry_countdown
        move.w  #0x5e00,140(%a4)                | name_attr
        move.w  #0x6e00,142(%a4)                | name_cursor_attr
        move.b  #1,133(%a4)                    | name_player
        bset    #3,58(%a4)
at_02E230:
        btst    #5,58(%a4)                     | the entry is finished
        bne.w   at_02E260
        btst    #1,41(%a3)
        beq.w   at_02E26A
        move.w  #0x72c3,%d3
        bsr.w   at_02E34E                       | initials_entry_frame (name_entry_step)
at_02E24C:
        bne.w   at_02E268
        bsr.w   at_02E3CA                       | print_initials (finish_name_entry)
at_02E254:
        bset    #5,58(%a4)
        move.w  #120,146(%a4)                   | the finished name shows
at_02E260:
        subq.w  #1,146(%a4)
        bcs.w   at_02E26A
at_02E268:
        rts
at_02E26A:
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x72c3,%d3
        jsr     0x1a00.l
at_02E27C:
        move.l  0x600c(%a5),%d0
        jsr     0x2c1ce.l
at_02E286:
        jsr     0x2c220.l                       | store_ranking_entry (store_ranking_record)
at_02E28C:
        bclr    #3,58(%a4)
        bclr    #1,41(%a3)
        lea     0x7db7(%a5),%a0
        bsr.w   at_02E2AA                       | settle_player_state_byte
at_02E2A0:
        andi.l  #0xff,0x600c(%a5)              | the score keeps its low byte
        rts
at_02E2AA:                                      | settle_player_state_byte (update_player_state_after_entry)
        cmpi.b  #3,(%a0)
        beq.w   at_02E2BA
        cmpi.b  #1,(%a0)
        bne.w   at_02E2BE
at_02E2BA:
        rts

        .section .at_02E2BE,"ax"
at_02E2BE:
        clr.b   (%a0)
        rts

        .section .at_02E2C4,"ax"
at_02E2C4:                                      | the countdown's start (start_player_countdown)
        move.b  #10,60(%a4,%d7.w)               | seconds
        clr.b   61(%a4,%d7.w)                   | frames
        rts
at_02E2D0:                                      | one countdown frame (player_countdown_step)
        lea     0(%a4,%d7.w),%a2
        move.l  %d7,%d0
        add.w   %d0,%d0
        lea     -0x3e62(%a5),%a6                | the input records at $10419E
        adda.l  %d0,%a6
        move.b  1(%a6),%d0
        andi.w  #0xf0,%d0                       | a button hurries the countdown
        bne.w   at_02E2F2
        subq.b  #1,61(%a2)
        bcc.w   at_02E300
at_02E2F2:
        move.b  #60,61(%a2)
        subq.b  #1,60(%a2)
        blt.w   at_02E336                       | expired
at_02E300:
        lea     0x2e33a-0x2e302(%pc),%a0        | the text's addresses
        adda.l  %d7,%a0
at_02E306:
        move.w  (%a0),%d3
        move.w  #0x5e00,%d0
        moveq   #11,%d1
        moveq   #0,%d2
        lea     0x2e342-0x2e312(%pc),%a0
        jsr     0x1686.l                        | queue_text
at_02E31A:
        lea     0x2e33e-0x2e31c(%pc),%a0        | the digit's addresses
        adda.l  %d7,%a0
        move.w  (%a0),%d3
        move.w  #0x6e00,%d0
        moveq   #0,%d1                          | one digit
        move.b  60(%a2),%d7
        jsr     0x187c.l                        | queue_hex_number
at_02E332:
        moveq   #-1,%d0                         | running
        rts
at_02E336:
        moveq   #0,%d0                          | expired
        rts

        .section .at_02E34E,"ax"
at_02E34E:                                      | initials_entry_frame (name_entry_step), D3 = the prompt's address
        move.w  #0x5e00,%d0
        move.w  #0xb,%d1
        move.w  #0,%d2
        lea     0x2e446-0x2e35c(%pc),%a0        | the prompt
        nop
        jsr     0x1686.l
at_02E366:
        lea     128(%a4),%a2                    | the name-entry fields
        moveq   #0,%d0
        move.b  133(%a4),%d0                    | name_player
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     -0x3e62(%a5),%a6
        adda.w  %d0,%a6                         | the player's input record
        jsr     0x2c8e0.l                       | change_letter_at_cursor
at_02E380:
        bsr.w   at_02E3CA                       | print_initials
at_02E384:
        subq.w  #1,146(%a4)                     | entry_countdown
        bcc.w   at_02E396
        move.b  #3,128(%a4)                     | name_cursor: finished
        moveq   #0,%d0
        rts
at_02E396:
        btst    #4,1(%a6)                       | on to the next initial
        beq.w   at_02E3AC
        addq.b  #1,128(%a4)
        cmpi.b  #3,128(%a4)
        rts
at_02E3AC:
        btst    #5,1(%a6)                       | back to the previous initial
        bne.w   at_02E3BA
        moveq   #-1,%d0
        rts
at_02E3BA:
        subq.b  #1,128(%a4)
        bcc.w   at_02E3C6
        clr.b   128(%a4)
at_02E3C6:
        moveq   #-1,%d0
        rts
at_02E3CA:                                      | print_initials (finish_name_entry), A2 = A4 + 128
        moveq   #0,%d6
        move.b  133(%a4),%d6
        add.w   %d6,%d6
        moveq   #0,%d5
        move.w  0x2e3f2-0x2e3d6(%pc,%d6.w),%d3  | the side's address of initial 0
        bsr.w   at_02E3FE
at_02E3DC:
        moveq   #1,%d5
        move.w  0x2e3f6-0x2e3e0(%pc,%d6.w),%d3
        bsr.w   at_02E3FE
at_02E3E6:
        moveq   #2,%d5
        move.w  0x2e3fa-0x2e3ea(%pc,%d6.w),%d3
        bsr.w   at_02E3FE
at_02E3F0:
        rts

        .section .at_02E3FE,"ax"
at_02E3FE:                                      | print_one_initial, D5 = the initial
        move.w  142(%a4),%d0                    | name_cursor_attr
        cmpi.b  #3,128(%a4)                     | all finished
at_02E408:
        beq.w   at_02E418
        cmp.b   128(%a4),%d5                    | the cursor's initial
        beq.w   at_02E418
        move.w  140(%a4),%d0                    | name_attr
at_02E418:
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d4
        lea     0x2e452-0x2e420(%pc),%a0        | the letters' characters
        move.b  2(%a2,%d5.w),%d4                | the letter code
        adda.l  %d4,%a0
        move.b  (%a0),8(%a2,%d5.w)              | the name character
        jsr     0x1686.l
at_02E432:
        cmpi.b  #0x9b,8(%a2,%d5.w)
        bne.s   at_02E440
        move.b  #0x20,8(%a2,%d5.w)              | stored as a space
at_02E440:
        rts

|@ path 02DFEC to 02DFF4 = 20 2
|@ path 02DFF4 n to exit = 24 2
|@ decode 02DFFE "BSR.W $02E158"
|@ inside 02E000 02DFFE
|@ decode 02E000 "BCHG D0,(A0)+"
|@ path 02E000 to exit = 28 2
|@ path 02E006 to 02E00E = 20 2
|@ path 02E00E t to 02E0A8 = 26 2
|@ cycles 02E0A8 10 t
|@ path 02E0A8 n to 02E0B0 = 28 2
|@ cycles 02E0B0 20
|@ path 02E00E n to 02E018 = 28 2
|@ cycles 02E018 10 t
|@ path 02E018 n to 02E022 = 28 2
|@ path 02E022 t to exit = 26 2
|@ path 02E022 n to 02E02C = 28 2
|@ cycles 02E02C 10 t
|@ path 02E02C n to 02E036 = 28 2
|@ cycles 02E036 10 t
|@ path 02E036 n to exit = 30 2
|@ cycles 02E03E 20
|@ cycles 02E044 16
|@ path 02E04A n to exit = 30 2
|@ path 02E04A t to 02E08E = 30 2
|@ inside 02E048 02E044
|@ decode 02E048 "ORI.B #$00,$3C(A0)"
|@ path 02E048 to exit = 38 2
|@ cycles 02E08E 20
|@ cycles 02E094 20
|@ cycles 02E09A 20
|@ cycles 02E0A0 16
|@ path 02E052 t to exit = 26 2
|@ cycles 02E052 12 n
|@ path 02E056 to exit = 44 4
|@ cycles 02E068 20
|@ cycles 02E06E 20
|@ cycles 02E074 20
|@ cycles 02E07A 20
|@ cycles 02E080 20
|@ cycles 02E086 16
|@ cycles 02E0B6 10 t
|@ path 02E0B6 n to exit = 32 2
|@ cycles 02E0C0 16
|@ cycles 02E0C6 16
|@ cycles 02E0CC 16
|@ cycles 02E0D2 16
|@ cycles 02E0D8 20
|@ cycles 02E0DE 16
|@ path 02E0E4 t to 02E112 = 26 2
|@ path 02E0E4 n to 02E0EE = 28 2
|@ cycles 02E0EE 10 t
|@ path 02E0EE n to exit = 38 3
|@ path 02E0FA t to exit = 26 2
|@ path 02E0FA n to exit = 30 2
|@ cycles 02E102 20
|@ cycles 02E108 16
|@ cycles 02E10E 16
|@ path 02E112 t to exit = 54 5
|@ path 02E112 n to exit = 28 2
|@ path 02E118 to exit = 44 4
|@ path 02E12A to exit = 36 2
|@ cycles 02E134 20
|@ cycles 02E13A 20
|@ cycles 02E140 20
|@ path 02E146 to exit = 26 2
|@ path 02E14E to exit = 48 2
|@ path 02E2C4 to exit = 52 3
|@ path 02E2D0 to 02E2E2 = 46 6
|@ path 02E2E2 t to 02E2F2 = 18 2
|@ path 02E2E2 n to 02E2EE = 36 3
|@ cycles 02E2EE 10 t
|@ cycles 02E2EE 12 n
|@ cycles 02E2F2 16
|@ cycles 02E2F8 16
|@ path 02E2FC t to exit = 30 3
|@ cycles 02E2FC 12 n
|@ inside 02E2FA 02E2F8
|@ decode 02E2FA "ORI #$00,CCR"
|@ decode 02E2FE "ORI.B #$FA,$0038.W"
|@ path 02E2FA to 02E304 = 40 2
|@ path 02E304 to 02E308 = 14 2
|@ path 02E300 to 02E308 = 22 3
|@ path 02E308 to exit = 44 5
|@ path 02E31A to 02E322 = 22 3
|@ path 02E322 to 02E32C = 24 3
|@ cycles 02E32C 20
|@ path 02E332 to exit = 20 2
|@ decode 02E406 "ORI.L #$6700000E,D0"
|@ inside 02E406 02E402
|@ path 02E406 to 02E410 = 28 2
|@ path 02E410 n to 02E418 = 24 2
|@ cycles 02E410 10 t
|@ path 02E418 to 02E426 = 34 5
|@ path 02E426 to 02E42C = 24 2
|@ cycles 02E42C 20
|@ chosen 02DFEC 8 : the globals' address taken from A5 and the switch's test in this form
|@ chosen 02E158 328 : the second side's flow in the forms of the first side's
|@ decode 02E2A0 "ANDI.L #$000000FF,$600C(A5)"  | the score keeps its low byte
|@ words 02E2A8 4E75
|@ words 02E002 4E75
|@ words 02E3F0 4E75
|@ chosen 02E2AA 18 : the state byte's tests in this form
|@ chosen 02E2BE 4 : the state byte's clear in this form
|@ chosen 02E34E 50 : the prompt and the input record's address in forms of our choice
|@ chosen 02E380 2 : the initials' call as BSR.W (against JSR with the same displacement)
|@ chosen 02E384 70 : the limit and the cursor's steps in forms of our choice
|@ chosen 02E3CA 38 : the three initials' loads in this form
|@ chosen 02E3FE 4 : the cursor attribute's load in this form
|@ chosen 02E432 16 : the space for $9B in this form
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02E00A 1 ignored : the unused high byte of the bit number word
|@ chosen 02E014 1 ignored : the unused high byte of the bit number word
|@ chosen 02E01E 1 ignored : the unused high byte of the bit number word
|@ chosen 02E028 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02E040 1 ignored : the unused high byte of the bit number word
|@ chosen 02E046 1 ignored : the unused high byte of the bit number word
|@ chosen 02E06A 1 ignored : the unused high byte of the bit number word
|@ chosen 02E070 1 ignored : the unused high byte of the bit number word
|@ chosen 02E076 1 ignored : the unused high byte of the bit number word
|@ chosen 02E07C 1 ignored : the unused high byte of the bit number word
|@ chosen 02E082 1 ignored : the unused high byte of the bit number word
|@ chosen 02E08A 1 ignored : the unused high byte of the bit number word
|@ chosen 02E090 1 ignored : the unused high byte of the bit number word
|@ chosen 02E096 1 ignored : the unused high byte of the bit number word
|@ chosen 02E09C 1 ignored : the unused high byte of the bit number word
|@ chosen 02E0A4 1 ignored : the unused high byte of the bit number word
|@ chosen 02E0D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02E0DA 1 ignored : the unused high byte of the bit number word
|@ chosen 02E0E0 1 ignored : the unused high byte of the bit number word
|@ chosen 02E0EA 1 ignored : the unused high byte of the bit number word
|@ chosen 02E104 1 ignored : the unused high byte of the bit number word
|@ chosen 02E13C 1 ignored : the unused high byte of the bit number word
|@ chosen 02E142 1 ignored : the unused high byte of the bit number word
|@ chosen 02E2C6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02E2F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02E404 1 ignored : the unused high byte of the byte immediate word
