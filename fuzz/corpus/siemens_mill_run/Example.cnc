; Trunovo example for the Siemens 802D Mill (billet 100 x 80 x 20)
; An outline with a rounded corner, a chamfer and an arc given by its
; radius, a square cut twice by the label section SQUARE (one repeat),
; and the file L10.cnc of this folder for an arc through a middle point.
N10 G17 G90 G40 G94
N20 T1 D1 M06
N30 S2500 M03 M08
N40 G00 X10 Y10 Z5
N50 G01 Z-2 F200
N60 G01 X90 Y10 RND=8 F400
N70 G01 X90 Y70 CHF=5
N80 G01 X50 Y70
N90 G03 X10 Y30 CR=40
N100 G01 X10 Y10
N110 G00 Z5
N120 G00 X50 Y40
N130 G01 Z0 F200
N140 SQUARE P1
N150 L10
N160 G00 Z10 M09
N170 M05
N180 M30

SQUARE:
G91 G01 Z-1 F150
G90 G01 X60 Y40 F300
G01 X60 Y50
G01 X40 Y50
G01 X40 Y40
G01 X50 Y40
M2
