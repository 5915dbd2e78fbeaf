| The class of the fighter's move code +180 into +173, from the type's class table; codes
| above 50 and class bytes of 0 give class 1.

        .section .at_036736,"ax"
at_036736:                                      | set_move_class_from_table
        moveq   #0,%d1
        move.w  0x10(%a4),%d0                   | type
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l (0x36764-0x36742)(%pc,%d0.w),%a0         | the type's class table
        move.b  0xb4(%a4),%d1                   | move code
        cmpi.b  #51,%d1
        bge.w   class_1
        move.b  0(%a0,%d1.w),0xad(%a4)
        beq.s   class_1
at_036758:                                      | return_entry_036758
        rts
class_1:
        move.b  #1,0xad(%a4)
        rts
|@ decode 036740 "MOVEA.L $22(PC,D0.W),A0"
|@ decode 036758 "RTS"
|@ chosen 036736 34 : MOVEQ, MOVE.W and MOVE.B d16(A4), ADD.W, MOVEA.L with the PC-relative index, CMPI.B, BGE.W and BEQ.S, MOVE.B memory to memory: the forms that put an RTS at $036758
|@ chosen 03675A 8 : the class-1 store and its RTS after the entry's RTS
