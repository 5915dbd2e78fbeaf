| SMK_MST: an invisible task bound to one action of its owner that counts the word +138 down
| and creates an SLD_SMOK smoke object at the owner's position each time it goes negative; it
| ends when the owner leaves the action, and at once on stage 10.
| Task block: handler +0, tag +24, bound_action +128, word +138 (the countdown); the owner's
| words +32, +36, +40 and byte +135; stage_number $105626 through A5.
| Services: check_owner_animation $03ECB0, create_task $00126E, end_effect $03EC5A.

        .section .at_041526,"ax"
at_041526:
        move.w  #0xda,128(%a4)                  | SMK_MST: the owner action it belongs to
        .word   0x6000, (0x415c2-0x4152e)&0xffff | bra.w the common steps
at_041530:
        move.w  #0xd9,128(%a4)                  | SMK_MST: the owner action it belongs to
        .word   0x6000, (0x415c2-0x41538)&0xffff | bra.w the common steps
at_04153A:
        move.w  #0xda,128(%a4)                  | SMK_MST: the owner action it belongs to
        .word   0x6000, (0x415c2-0x41542)&0xffff | bra.w the common steps
at_041544:
        move.w  #0x13b,128(%a4)                 | SMK_MST: the owner action it belongs to
        .word   0x6000, (0x415c2-0x4154c)&0xffff | bra.w the common steps
at_04154E:
        move.w  #0x86,128(%a4)                  | SMK_MST: the owner action it belongs to
        .word   0x6000, (0x415c2-0x41556)&0xffff | bra.w the common steps
at_041558:
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        move.w  #0xbc,128(%a4)
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7                   | the owner's attack bits
        bne.w   at_04157C
        move.w  #0xc0,128(%a4)
at_04157C:
        .word   0x6000, (0x415c2-0x4157e)&0xffff | bra.w the common steps
at_041580:
        move.w  #0xb5,128(%a4)
        .word   0x6000, (0x415c2-0x41588)&0xffff | bra.w the common steps
at_04158A:
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        move.w  #0xbb,128(%a4)
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7                   | the owner's attack bits
        bne.w   at_0415AE
        move.w  #0xbf,128(%a4)
at_0415AE:
        .word   0x6000, (0x415c2-0x415b0)&0xffff | bra.w the common steps
        | the ten bytes up to $0415BC are not known and are left unplaced

        .section .at_0415BC,"ax"
at_0415BC:
        move.w  #0xc8,128(%a4)
at_0415C2:
        cmpi.w  #10,-0x29da(%a5)                | stage_number
        .word   0x6700, (0x3ec5a-0x415ca)&0xffff | beq.w end_effect
        move.l  #0x534d4b20,24(%a4)             | "SMK MST "
        move.l  #0x4d535420,28(%a4)
        clr.b   138(%a4)
        move.l  #0x415e6,(%a4)
at_0415E6:
        .word   0x6100, (0x3ecb0-0x415e8)&0xffff | bsr.w check_owner_animation
at_0415EA:
        .word   0x6600, (0x3ec5a-0x415ec)&0xffff | bne.w end_effect
        subq.w  #1,138(%a4)                     | the countdown, as a word
        bmi.w   at_0415F8
        rts
at_0415F8:
        lea     0x69fdc.l,%a6                   | SLD_SMOK
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04160A:
        bne.s   at_041624                       | no block
        move.w  32(%a3),34(%a1)                 | the owner's position words
at_041612:
        move.w  36(%a3),38(%a1)
at_041618:
        move.w  40(%a3),42(%a1)
at_04161E:
        move.b  135(%a3),135(%a1)
at_041624:
        move.b  #15,138(%a4)
        rts
|@ decode 04152C "BRA.W $0415C2"
|@ decode 041536 "BRA.W $0415C2"
|@ decode 041540 "BRA.W $0415C2"
|@ decode 04154A "BRA.W $0415C2"
|@ decode 041554 "BRA.W $0415C2"
|@ decode 04157C "BRA.W $0415C2"
|@ decode 041586 "BRA.W $0415C2"
|@ decode 0415C8 "BEQ.W $03EC5A"
|@ decode 0415E6 "BSR.W $03ECB0"
|@ decode 0415EA "BNE.W $03EC5A"
|@ words 0415C2 0C6D 000A D626 6700 D690
|@ words 0415CC 297C 534D 4B20 0018 297C 4D53 5420 001C
|@ chosen 041558 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 and ADDA.W of the word are as long)
|@ chosen 041568 10 : the attack long loaded into D7 and masked by ANDI.L (AND.L #,Dn, or the mask loaded and ANDed with the long, are as long)
|@ chosen 041574 2 : the branch on the attack bits goes to the BRA.W rather than straight to the common steps
|@ chosen 04158A 40 : the first handler in the form of the one at $041558 with its own constants; its stated steps fill 40 of the 50 bytes up to $0415BC, so their forms and where they lie are open
|@ chosen 0415EE 28 : SUBQ.W of the countdown, a word branch past the RTS, the smoke handler as LEA abs.l (PC-relative with a NOP is as long), MOVE.W and MOVE.L, which fit $04160A
|@ chosen 04160B 1 : the failed creation branches to the shared reload of the countdown's high byte
|@ path 041526 n to exit = 156 9
|@ path 0415BC n to exit = 146 8
|@ path 0415BC t to 001326 = 54 4
|@ path 041558 t n to exit = 224 14
|@ path 041558 n n to exit = 242 15
|@ decode 0415AE "BRA.W $0415C2"
|@ path 04158A t n to exit = 224 14
|@ path 04158A n n to exit = 242 15
|@ path 0415EA n n to exit = 56 4
|@ path 0415EA n t to exit = 82 7
|@ path 0415EA t to 001326 = 22 2
|@ path 04160A n to exit = 120 7
|@ path 04160A t to exit = 42 3
|@ path 041618 to exit = 72 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 041626 1 ignored : the unused high byte of the byte immediate word
