; Trunovo example for the Siemens 802D Mill (billet 100 x 80 x 20)
; Contour cycle: CYCLE72 mills the contour programmed under the label
; SQUARE, offset by the tool radius to the side that 41 (left of the
; path) or 42 (right) names, in depth passes, coming in and going out
; on a quarter circle.
; CYCLE72 (contour label, retract plane, reference plane, safety
;   distance, depth, largest depth infeed, wall allowance, floor
;   allowance, plane feed, depth feed, machining (retract height,
;   approach speed, 1 roughing / 2 finishing), compensation (40, 41, 42),
;   approach (1 straight, 2 quarter circle, 3 semicircle), approach
;   length, retract feed, retract (as the approach), retract length)
; The first move under the label leads in to the contour; the contour
; ends before M2.
N10 G17 G90 G40 G94
N20 T1 D1 M06
N30 S2000 M03 M08
N40 G00 X10 Y10 Z10
N50 CYCLE72(SQUARE,10,0,2,-4,2,0,0,400,100,2,41,2,8,400,2,8)
N60 G00 Z20 M09
N70 M05
N80 M30

SQUARE:
G01 X30 Y20
G01 X30 Y60
G01 X70 Y60
G01 X70 Y20
G01 X30 Y20
M2
