| The attack choice from the other fighter's hit code (+180): the byte of the table at
| $05F11C (ROM data) for the hit code, read signed, gives flag $0080 with stick 7 when it is
| 1 and $0040 with stick 6 for 2-127; 0 and $80-$FF take the class byte of the banked table
| ($2C457E in bank 0, a row per type indexed by the hit code's low 7 bits), whose bits 3-5
| holding 2 or 3 give $0040/6 and anything else $0080/7. The flag goes into the long +202.
| Each bank switch polls the bank's identification word at $200002 up to $2061 times and
| leaves for rom_bank_error ($00AACE) when it never answers.
        .include "request_chain_sections.inc"

        .section .at_05F028,"ax"
        section_origin 05F028
at_05F028:                                      | choose_attack_flag
        moveq   #0,%d0
        lea     (0x5f11c-0x5f02c,%pc),%a0       | the hit-code table
        move.b  180(%a3),%d0                    | the other fighter's hit_code
        cmpi.b  #1,0(%a0,%d0.w)
        beq.s   1f
        bge.s   2f                              | 2 to 127
        far     0x4eba, 0x5f0b0                 | read_hit_class_banked
at_05F040:
        andi.w  #0x0038,%d5                     | class bits 3-5
        cmpi.w  #0x0010,%d5
        beq.s   2f
        cmpi.w  #0x0018,%d5
        beq.s   2f
1:      move.l  #0x00000080,202(%a4)
        move.b  #7,40(%a6)                      | stick
        rts
2:      move.l  #0x00000040,202(%a4)
        move.b  #6,40(%a6)
        rts
|@ decode 05F02A "LEA $F0(PC),A0"
|@ path 05F028 to 05F032 = 24 3
|@ path 05F028 t to exit = 108 8
|@ path 05F028 n t to exit = 116 9
|@ path 05F028 n n to exit = 76 7
|@ path 05F040 t to exit = 82 6
|@ path 05F040 n t to exit = 98 8
|@ path 05F040 n n to exit = 96 8


|@ words 05F028 7000 41FA 00F0 102B 00B4 0C30 0001 0000 6716 6C24 4EBA 0072
|@ words 05F040 0245 0038 0C45 0010 6716 0C45 0018 6710 297C 0000 0080 00CA
|@ words 05F058 1D7C 0007 0028 4E75 297C 0000 0040 00CA 1D7C 0006 0028 4E75
|@ decode 05F03C "JSR $72(PC)"
|@ chosen 05F034 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F05A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F06A 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05F028 4
|@ cycles 05F02A 8
|@ cycles 05F02E 12
|@ cycles 05F032 18
|@ cycles 05F038 10 t
|@ cycles 05F038 8 n
|@ cycles 05F03A 10 t
|@ cycles 05F03A 8 n
|@ cycles 05F03C 18
|@ cycles 05F040 8
|@ cycles 05F044 8
|@ cycles 05F048 10 t
|@ cycles 05F048 8 n
|@ cycles 05F04A 8
|@ cycles 05F04E 10 t
|@ cycles 05F04E 8 n
|@ cycles 05F050 24
|@ cycles 05F058 16
|@ cycles 05F05E 16
|@ cycles 05F060 24
|@ cycles 05F068 16
|@ cycles 05F06E 16
        .section .at_05F0B0,"ax"
        section_origin 05F0B0
at_05F0B0:                                      | read_hit_class_banked
        move.w  #0x2061,%d0                     | tries
at_05F0B4:
        subq.w  #1,%d0
        bcc.w   1f
        jmp     0xaace.l                        | rom_bank_error
1:      move.w  #0,0x2ffff0.l                   | bank 0
        cmpi.w  #0,0x200002.l
        bne.w   at_05F0B4                       | not yet
        move.w  16(%a3),%d0                     | type
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c457e.l,%a0                  | the class rows of bank 0
        movea.l 0(%a0,%d0.w),%a0
        move.b  180(%a3),%d0                    | hit_code
        andi.b  #0x7f,%d0
        move.b  0(%a0,%d0.w),%d5                | class byte
        andi.w  #0x00ff,%d5
        move.w  #0x2061,%d0
at_05F0FA:                                      | reselect_rom2_bank_1
        subq.w  #1,%d0
        bcc.w   at_05F106
        jmp     0xaace.l
at_05F106:
        move.w  #1,0x2ffff0.l                   | bank 1
        cmpi.w  #1,0x200002.l
        bne.w   at_05F0FA
        rts
|@ path 05F0B4 n to 00AACE = 28 3
|@ path 05F0B0 t n t n to exit = 256 22
|@ path 05F0D0 n to 05F0D8 = 24 2
|@ path 05F0D8 to 05F0E6 = 38 4
|@ path 05F0EA to 05F0F2 = 22 2
|@ path 05F0F2 to 05F0FA = 16 2
|@ path 05F0FA n to 00AACE = 28 3
|@ path 05F0FA t n to exit = 82 6
|@ path 05F106 n to exit = 68 4


|@ words 05F0B0 303C 2061 5340 6400 0008 4EF9 0000 AACE 33FC 0000 002F FFF0
|@ words 05F0C8 0C79 0000 0020 0002 6600 FFE2 302B 0010 D040 D040
|@ words 05F0DC 41F9 002C 457E 2070 0000 102B 00B4 0200 007F 1A30 0000
|@ words 05F0F2 0245 00FF 303C 2061 5340 6400 0008 4EF9 0000 AACE
|@ words 05F106 33FC 0001 002F FFF0 0C79 0001 0020 0002 6600 FFE2 4E75
|@ chosen 05F0EC 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05F0B0 8
|@ cycles 05F0B4 4
|@ cycles 05F0B6 10 t
|@ cycles 05F0B6 12 n
|@ cycles 05F0BA 12
|@ cycles 05F0C0 20
|@ cycles 05F0C8 20
|@ cycles 05F0D0 10 t
|@ cycles 05F0D0 12 n
|@ cycles 05F0D4 12
|@ cycles 05F0D8 4
|@ cycles 05F0DA 4
|@ cycles 05F0DC 12
|@ cycles 05F0E2 18
|@ cycles 05F0E6 12
|@ cycles 05F0EA 8
|@ cycles 05F0EE 14
|@ cycles 05F0F2 8
|@ cycles 05F0F6 8
|@ cycles 05F0FA 4
|@ cycles 05F0FC 10 t
|@ cycles 05F0FC 12 n
|@ cycles 05F100 12
|@ cycles 05F106 20
|@ cycles 05F10E 20
|@ cycles 05F116 10 t
|@ cycles 05F116 12 n
|@ cycles 05F11A 16
