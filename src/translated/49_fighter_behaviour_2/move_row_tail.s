| The second pair of the move-table row test, entered at its branch on the load of row byte +3
| (the bytes are scan_move_table's, placed with it in the fighter behaviour code before this).

|@ decode 035322 "MOVE.B $3(A0),D2"
|@ decode 035326 "BEQ.S $035348"
|@ decode 035328 "CMP.B D6,D2"
|@ decode 03532C "MOVE.B $4(A0),D2"
|@ decode 03533A "ADDQ.B #1,$BB(A4)"
|@ decode 03533E "MOVE.L $6(A0),$D0(A4)"
|@ decode 035346 "RTS"
|@ decode 035348 "MOVE.B #$FF,$BA(A4)"
|@ decode 03534E "RTS"
