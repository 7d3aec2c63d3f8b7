; Dialog znaèky Písmo: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=175
Width=343
Tagname=Písmo
Syntaxe=<FONT FACE="xface" SIZE="xsize" COLOR="xcolor"></FONT>

[OBJEKTY]
Objekt1=LABEL||Písmo (face):|15|8|
Objekt2=FONTCOMBO|xface||12|110|21|200
Objekt3=LABEL||Velikost (size):|41|8|
Objekt4=COMBOBOX|xsize|1;2;3;4;5;6;7;+1;+2;-1;-2;|38|110|21|80
Objekt5=LABEL||Barva (color):|67|8|
Objekt6=COLORGRID|xcolor||65|110|20|176
Objekt7=BARVAPANEL|_xcolor||65|292|20|24
