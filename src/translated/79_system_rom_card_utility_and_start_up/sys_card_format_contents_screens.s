| sys_card_format_screen and sys_card_contents_screen: the format and contents items of the
| memory-card utility menu, called from the menu with A5 = $10F300. B leaves every prompt.
|
| Work RAM (A5 + offset): card_command $AC4, card_answer $AC6, card_buffer $AC8, card_size $ACC;
| card_list_last $BB0, card_list_top $BB2. card_entry_buffer is $10FE9C.
| System ROM text records: $C15D0A first format prompt, $C15D5A the card holds files,
| $C16172 the format was refused, $C160E2 insert a card, $C15DE6 the contents heading.

        .section .at_C150C0,"ax"
        .set    sys_card_command, at_C150C0 + (0xc1334c - 0xc150c0)
        .set    sys_vram_clear_run, at_C150C0 + (0xc13a3c - 0xc150c0)
        .set    sys_card_util_message, at_C150C0 + (0xc1583e - 0xc150c0)
        .set    sys_card_read_directory, at_C150C0 + (0xc15866 - 0xc150c0)
        .set    sys_card_draw_list_page, at_C150C0 + (0xc158ba - 0xc150c0)
        .set    sys_wait_frame_read_p1_keys, at_C150C0 + (0xc15946 - 0xc150c0)
        .set    sys_read_card_detect, at_C150C0 + (0xc1597a - 0xc150c0)
        .set    sys_queue_screen_text, at_C150C0 + (0xc15986 - 0xc150c0)

at_C150C0:                                      | sys_card_format_screen
        lea     0xc15d0a-0xc150c2(%pc),%a2      | the first prompt
        bsr.w   sys_queue_screen_text
at_C150C8:                                      | wait for A or B
        bsr.w   sys_wait_frame_read_p1_keys
at_C150CC:
        btst    #5,%d0
        bne.w   at_C15138                       | B: back to the menu
        btst    #4,%d0
        beq.s   at_C150C8
        bsr.w   sys_read_card_detect
at_C150DE:
        bne.s   at_C150C8                       | no card: wait again
        move.l  #0x10fe9c,0xac8(%a5)            | card_buffer := card_entry_buffer
        clr.w   0xacc(%a5)                      | entry 0
        move.b  #5,0xac4(%a5)                   | read a directory entry
        bsr.w   sys_card_command
at_C150F6:
        tst.b   0xac6(%a5)
        bne.s   at_C1511A                       | no file on the card: format at once
        bsr.w   sys_vram_clear_run
at_C15100:
        lea     0xc15d5a-0xc15102(%pc),%a2      | the card holds files
        bsr.w   sys_queue_screen_text
at_C15108:                                      | ask again
        bsr.w   sys_wait_frame_read_p1_keys
at_C1510C:
        btst    #5,%d0
        bne.w   at_C15138
        btst    #4,%d0
        beq.s   at_C15108
at_C1511A:
        move.b  #0,0xac4(%a5)                   | command 0: format
        bsr.w   sys_card_command
at_C15124:
        moveq   #0,%d0
        move.b  0xac6(%a5),%d0
        cmpi.b  #0x85,%d0                       | only a refused format has a text
        bne.s   at_C15138
        lea     0xc16172-0xc15132(%pc),%a2
        bsr.w   sys_card_util_message
|@ chosen C150D0 4 : B's exit as BNE.W to the shared RTS (BEQ.S over an RTS of its own is as long)
|@ chosen C15110 4 : B's exit as BNE.W to the shared RTS (BEQ.S over an RTS of its own is as long)
|@ chosen C15124 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1512A 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C1511A 10 : card_command := 0 by MOVE.B #0 with BSR.W, against CLR.B with JSR absolute long, which fill the same room to $C15124 (34 cycles against 36; no count is stated)
at_C15138:
        rts

at_C1513A:                                      | sys_card_contents_screen
        bsr.w   sys_vram_clear_run
at_C1513E:
        bsr.w   sys_read_card_detect
at_C15142:
        beq.s   at_C15162                       | a card is in the slot
        lea     0xc160e2.l,%a2                  | insert a card
        bsr.w   sys_queue_screen_text
at_C1514E:                                      | wait for a card, or B
        bsr.w   sys_wait_frame_read_p1_keys
at_C15152:
        btst    #5,%d0
        bne.s   at_C151A8                       | B: back to the menu
        bsr.w   sys_read_card_detect
at_C1515C:
        bne.s   at_C1514E
        bsr.w   sys_vram_clear_run
at_C15162:
        bsr.w   sys_card_read_directory         | ends the item itself on failure
at_C15166:                                      | page start
        lea     0xc15de6-0xc15168(%pc),%a2      | the contents heading
        bsr.w   sys_card_draw_list_page
at_C1516E:                                      | turn pages
        bsr.w   sys_wait_frame_read_p1_keys
at_C15172:
        btst    #5,%d0
        bne.s   at_C151A8
        andi.b  #3,%d0                          | up and down, newly pressed
        beq.s   at_C1516E
        move.w  0xbb2(%a5),%d1                  | the entry after the last one shown
        andi.b  #2,%d0
        beq.s   at_C15190                       | up alone
        cmp.w   0xbb0(%a5),%d1
        bhi.s   at_C1516E                       | no further page
        bra.s   at_C15166
at_C15190:
        move.w  %d1,%d2
        subq.w  #7,%d2
        bcs.s   at_C1516E                       | the first page is shown
        moveq   #0,%d1
        move.w  %d2,%d1
        divu.w  #6,%d1
at_C1519E:
        swap    %d1                             | the remainder
        sub.w   %d1,%d2                         | the start of the previous page
        move.w  %d2,0xbb2(%a5)
        bra.s   at_C15166
at_C151A8:
        rts
|@ chosen C15144 2 : LEA rather than MOVEA.L # into A2 (same length and time)
|@ chosen C15178 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C15182 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C15196 2 : MOVEQ #0 rather than CLR.L for D1
|@ chosen C150C4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C150C8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C150DA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C150F2 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C150FC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15104 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15108 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15120 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15134 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1513A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1513E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1514A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1514E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15158 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1515E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15162 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1516A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1516E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C150CE 1 ignored : the unused high byte of the bit number word
|@ chosen C150D6 1 ignored : the unused high byte of the bit number word
|@ chosen C150EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1510E 1 ignored : the unused high byte of the bit number word
|@ chosen C15116 1 ignored : the unused high byte of the bit number word
|@ chosen C1511C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1512C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15154 1 ignored : the unused high byte of the bit number word
|@ chosen C15174 1 ignored : the unused high byte of the bit number word
|@ chosen C1517A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15184 1 ignored : the unused high byte of the byte immediate word
