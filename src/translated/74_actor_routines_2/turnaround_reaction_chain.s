| The turnaround reaction: action 181 (185 unless mode code 19) with a hit mark and two sounds,
| the shared wait, action 179 to its end, a one-pass count, action 180 to its end, then the
| actor turned round with action 0 and handed back to the fighter code at $0456E6. Running
| actions answer their frame events 0 and 1 with sounds.

        .include "far_calls_reactions.inc"

        .section .at_067830,"ax"
at_067830:                                      | start_turnaround_reaction
        bset    #7,206(%a4)
        move.b  88(%a4),89(%a4)                 | facing_saved
        move.b  #0x80,133(%a4)
        move.b  #0xff,175(%a4)
        clr.b   235(%a4)
        clr.b   245(%a4)
        move.w  #181,%d0
        cmpi.b  #19,230(%a4)                    | mode_code
        beq.s   at_067860
        move.w  #185,%d0
at_067860:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06786C:
        jsr     0xea14.l                        | update_fighter_object
at_067872:
        jsr     0x31120.l                       | add_object_to_hit_list
at_067878:
        move.l  #0x000604CA,%d0                 | the shared wait
        move.l  #0x000678A6,%d1                 | then turnaround_first_entry
        jsr     0x12e8.l                        | set_task_handler
at_06788A:
        jsr     0x69046.l                       | spawn_hit_mark
at_067890:
        move.w  #0x1a4e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_06789A:
        move.w  #0x1e57,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0678A4:
        rts
at_0678A6:                                      | turnaround_first_entry
        andi.b  #0x3f,206(%a4)
        move.w  #179,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0678BC:
        move.l  #0x000678C2,(%a4)
at_0678C2:                                      | turnaround_first_state
        btst    #7,126(%a4)
        bcc_short 0x67, 0x67934, 0x678c8        | beq.s to the per-pass body
        move.b  #15,139(%a4)
        move.l  #0x000678D6,(%a4)
at_0678D6:                                      | turnaround_count_state
        subq.b  #1,139(%a4)
        bne.s   at_0678E4
        jsr     0x24ee.l                        | add_object_to_display_list
at_0678E2:
        rts
at_0678E4:
        move.w  #180,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0678F4:
        move.l  #0x000678FA,(%a4)
at_0678FA:                                      | turnaround_second_state
        btst    #7,126(%a4)
at_067900:
        bcc_short 0x67, 0x67934, 0x67900        | beq.s to the per-pass body
        jsr     0x3116a.l                       | clear_attack_state
at_067908:                                      | turnaround_end
        clr.w   230(%a4)                        | mode_code and byte +231
        clr.b   175(%a4)
        move.b  #0,133(%a4)
        subi.b  #0x80,88(%a4)                   | turned round
        move.w  #0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06792C:
        jmp     0x456e6.l                       | fighter_resume_after_reaction

        .section .at_067934,"ax"
at_067934:                                      | the per-pass body
        bclr    #0,110(%a4)                     | frame event 0
        beq.s   at_067946
        move.w  #0x1a94,%d0
        jsr     0x75302.l                       | queue_sound_command
at_067946:
        bclr    #1,110(%a4)                     | frame event 1
        beq.s   at_067958
        move.w  #0x1e5b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_067958:
        jsr     0xea14.l                        | update_fighter_object
at_06795E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_067964:
        rts
|@ decode 0678C8 "BEQ.S $067934"
|@ decode 067900 "BEQ.S $067934"
|@ chosen 067830 4 : BSET #7 on the hold byte; ORI.B #$80 is as long, the offset word is the same
|@ chosen 067836 38 : MOVE.B d16,d16 for the facing, MOVE.B #imm, CLR.B, MOVE.W #imm for the action, CMPI.B #imm with a short branch
|@ chosen 067860 4 : BSET #6 for the flag bit; ORI.B #$40 is as long, the offset word is the same
|@ chosen 0678B0 4 : BSET #6 for the flag bit; ORI.B #$40 is as long, the offset word is the same
|@ chosen 0678C2 8 : BTST #7 with a short branch to the body; TST.B with a word BPL is as long
|@ chosen 0678DA 8 : a short branch, JSR by absolute long address
|@ chosen 0678E8 4 : BSET #6 for the flag bit; ORI.B #$40 is as long, the offset word is the same
|@ words 067908 426C 00E6 422C 00AF 197C 0000 0085
|@ chosen 06790C 8 : CLR.B for +175 and MOVE.B #0 for +133; MOVE.B #0 then CLR.B is as long
|@ chosen 067920 4 : BSET #6 for the flag bit; ORI.B #$40 is as long, the offset word is the same

|@ chosen 0678A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0678CC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0678FC 1 ignored : the unused high byte of the bit number word
|@ chosen 067918 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067936 1 ignored : the unused high byte of the bit number word
|@ chosen 067948 1 ignored : the unused high byte of the bit number word
