| The page routines of the paged sequence (A4 = its task, A5 = $108000). load_page_block copies
| the page's 640-byte block (page_block_table $02960C by page_offset +128) into the middle third
| of page_block_buffer ($108314), queues the palette list of set 50 + page, publishes the phase
| $3456 in page_phase (+134) and puts scroll_x at 640.0. The text routines print two records of
| the page's row of page_text_table ($02989E, 16 bytes a row: 4 x page_offset) with their own
| addresses, then fixed texts, one at the address that page_text_address_table ($02984E, by
| page_text_offset +132) gives.
| Services: load_palette_list $00FB6A, print_text_record_at $028AE8, print_text_record $028AEE.

        .section .at_0295CC,"ax"
at_0295CC:                                      | load_page_block
        andi.b  #1,-0x2e1d(%a5)                 | display_slot_mask_latched: slot 0 only
        andi.b  #0x7f,-0x2e1e(%a5)              | display_slot_mask: slots off
        move.w  128(%a4),%d0                    | page_offset
        movea.l 0x2e(%pc,%d0.w),%a0             | page_block_table
        lea     788(%a5),%a1                    | the middle third of page_block_buffer
        move.w  #0x9f,%d0                       | 160 longs
at_0295E8:
        move.l  (%a0)+,(%a1)+
        dbf     %d0,at_0295E8
        move.w  128(%a4),%d3
        addi.w  #200,%d3                        | the list of palette set 50 + page
        jsr     0xfb6a.l                        | load_palette_list
at_0295FC:
        move.w  #0x3456,134(%a4)                | page_phase: page loaded
        move.l  #0x2800000,-0x75e0(%a5)         | scroll_x := 640.0
        rts
|@ words 0295CC 022D 0001 D1E3 022D 007F D1E2 302C 0080 207B 002E 43ED 0314 303C 009F
|@ words 0295E8 22D8 51C8 FFFC 362C 0080 0643 00C8 4EB9 0000 FB6A
|@ words 0295FC 397C 3456 0086 2B7C 0280 0000 8A20 4E75
|@ inside 029606 029602
|@ decode 029606 "ORI.B #$20,D0"
|@ inside 029608 029602
|@ decode 029608 "OR.B -(A0),D5"
|@ chosen 0295CC 28 : the masks as ANDI.B on A5-relative bytes, the table read as a PC-indexed MOVEA.L, the buffer as an A5-relative LEA, the count as MOVE.W, which put the loop head at $0295E8
|@ chosen 0295E8 20 : the copy as MOVE.L with postincrement closed by DBF, the offset plus 200 as MOVE.W and ADDI.W, the long call
|@ chosen 0295FC 6 : the phase as an immediate word store

        .section .at_029814,"ax"
at_029814:                                      | print_page_texts_a
        lea     0x2989e-0x29816(%pc),%a3        | page_text_table
        moveq   #0,%d0
        move.w  128(%a4),%d0                    | page_offset
        lsl.w   #2,%d0                          | 16 bytes a page
at_029820:
        adda.l  %d0,%a3
        movea.l (%a3)+,%a0
        .word   0x6100, (0x28ae8-0x29826)&0xffff | bsr.w print_text_record_at
at_029828:
        movea.l (%a3)+,%a0
        .word   0x6100, (0x28ae8-0x2982c)&0xffff | bsr.w print_text_record_at
at_02982E:
        move.w  #0x7088,%d3
        lea     0x2b657.l,%a0
        .word   0x6100, (0x28aee-0x2983a)&0xffff | bsr.w print_text_record
at_02983C:
        move.w  132(%a4),%d0                    | page_text_offset
        move.w  0x0c(%pc,%d0.w),%d3             | page_text_address_table
        lea     0x2b65d-0x29846(%pc),%a0
        .word   0x6100, (0x28aee-0x2984a)&0xffff | bsr.w print_text_record
at_02984C:
        rts
|@ words 029814 47FA 0088 7000 302C 0080 E548 D7C0 205B 6100 F2C2
|@ words 029828 205B 6100 F2BC 363C 7088 41F9 0002 B657 6100 F2B4
|@ words 02983C 302C 0084 363B 000C 41FA 1E17 6100 F2A4 4E75
|@ chosen 029814 12 : the table as a PC-relative LEA, MOVEQ clear, the word load and LSL.W #2, which put the long add at $029820
|@ chosen 029820 4 : the long add as ADDA.L and the record address as MOVEA.L with postincrement
|@ chosen 029828 2 : as above
|@ chosen 02982E 10 : the address word load and the text as an absolute long LEA
|@ chosen 02983C 12 : the offset load, the table read as a PC-indexed MOVE.W, the text as a PC-relative LEA (the call must end at $02984C)
|@ chosen 029824 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 02982A 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 029838 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 029848 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)

        .section .at_029866,"ax"
at_029866:                                      | print_page_texts_b
        lea     0x298a6-0x29868(%pc),%a3        | page_text_table + 8
        moveq   #0,%d0
        move.w  128(%a4),%d0                    | page_offset
        lsl.w   #2,%d0
        adda.l  %d0,%a3
        movea.l (%a3)+,%a0
        .word   0x6100, (0x28ae8-0x29878)&0xffff | bsr.w print_text_record_at
at_02987A:
        movea.l (%a3)+,%a0
        .word   0x6100, (0x28ae8-0x2987e)&0xffff | bsr.w print_text_record_at
at_029880:
        move.w  #0x7088,%d3
        lea     0x2b66b.l,%a0
        .word   0x6100, (0x28aee-0x2988c)&0xffff | bsr.w print_text_record
at_02988E:
        move.w  #0x7090,%d3
        lea     0x2b673.l,%a0
        .word   0x6100, (0x28aee-0x2989a)&0xffff | bsr.w print_text_record
at_02989C:
        rts
|@ words 029866 47FA 003E 7000 302C 0080 E548 D7C0 205B 6100 F270
|@ words 02987A 205B 6100 F26A 363C 7088 41F9 0002 B66B 6100 F262
|@ words 02988E 363C 7090 41F9 0002 B673 6100 F254 4E75
|@ chosen 029866 16 : as in print_page_texts_a
|@ chosen 02987A 2 : as above
|@ chosen 029880 10 : the address word load and the text as an absolute long LEA
|@ chosen 02988E 10 : as above
|@ chosen 029876 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 02987C 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 02988A 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 029898 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
